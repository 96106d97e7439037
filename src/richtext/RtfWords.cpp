/*
 * Translates the name of an RTF control word into the Word value the reader acts on. One hash
 * table, built on first use, holds the names, and wordNamed() looks a name up in it and gives none
 * when it is absent. Spellings that are to be treated alike share one Word, so whoever gets the
 * result cannot tell them apart. Nothing here sees a control word's number or the group it stands
 * in: the result depends on the name alone.
 */
#include "richtext/RtfWords.h"

#include <unordered_map>

namespace kd::rtf {

namespace {

// The table sits in a function so that it is built at the first lookup, not at program start, and
// C++ guarantees that this happens once even when several threads come at the same time. After
// that it is const and only read. The keys are views of string literals, which live as long as the
// program; a key made from a temporary string would dangle.
const std::unordered_map<std::string_view, Word> &words()
{
    // Names match whole and by case. The keys hold neither backslash nor number, so a caller
    // passes "li" for "\li720". Of two equal keys in this list only one would get in, so a name
    // belongs here once. Aliases repeat the value: "pgwsxn" gives Word::Paperw like "paperw", and
    // "stylesheet" and "info" both give Word::SkipDest.
    static const std::unordered_map<std::string_view, Word> map = {
        {"rtf", Word::Rtf}, {"ansicpg", Word::Ansicpg}, {"uc", Word::Uc}, {"u", Word::U},
        {"bin", Word::Bin}, {"deff", Word::Deff}, {"fonttbl", Word::Fonttbl},
        {"colortbl", Word::Colortbl}, {"red", Word::Red}, {"green", Word::Green},
        {"blue", Word::Blue}, {"f", Word::F}, {"fs", Word::Fs}, {"plain", Word::Plain},
        {"b", Word::B}, {"i", Word::I}, {"ul", Word::Ul}, {"uld", Word::Ul}, {"ulw", Word::Ul},
        {"ulth", Word::Ul}, {"uldash", Word::Ul}, {"ulwave", Word::Ul}, {"uldb", Word::Uldb},
        {"ulnone", Word::Ulnone}, {"strike", Word::Strike}, {"striked", Word::Strike},
        {"cf", Word::Cf}, {"highlight", Word::Highlight}, {"cb", Word::Cb},
        {"chcbpat", Word::Chcbpat}, {"super", Word::Super}, {"sub", Word::Sub},
        {"nosupersub", Word::Nosupersub}, {"v", Word::V}, {"pard", Word::Pard},
        {"ql", Word::Ql}, {"qc", Word::Qc}, {"qr", Word::Qr}, {"qj", Word::Qj}, {"qd", Word::Qj},
        {"li", Word::Li}, {"lin", Word::Li}, {"ri", Word::Ri}, {"rin", Word::Ri}, {"fi", Word::Fi},
        {"sb", Word::Sb}, {"sa", Word::Sa}, {"sl", Word::Sl}, {"slmult", Word::Slmult},
        {"tx", Word::Tx}, {"tqr", Word::Tqr}, {"tqc", Word::Tqc}, {"tqdec", Word::Tqdec},
        {"tab", Word::Tab}, {"par", Word::Par}, {"line", Word::Line}, {"page", Word::Page},
        {"sect", Word::Sect}, {"pagebb", Word::Pagebb}, {"keepn", Word::Keepn},
        {"widowctrl", Word::Widowctrl}, {"widctlpar", Word::Widctlpar}, {"nowidctlpar", Word::Nowidctlpar},
        {"cbpat", Word::Cbpat},
        {"cfpat", Word::Cfpat}, {"shading", Word::Shading}, {"pntext", Word::Pntext},
        {"listtext", Word::Listtext}, {"pn", Word::Pn}, {"pnlvlblt", Word::Pnlvlblt},
        {"pnlvlbody", Word::Pnlvlbody}, {"pndec", Word::Pndec}, {"ls", Word::Ls},
        {"trowd", Word::Trowd}, {"cellx", Word::Cellx}, {"intbl", Word::Intbl},
        {"cell", Word::Cell}, {"row", Word::Row}, {"nestcell", Word::Nestcell},
        {"paperw", Word::Paperw}, {"paperh", Word::Paperh}, {"margl", Word::Margl},
        {"margr", Word::Margr}, {"margt", Word::Margt}, {"margb", Word::Margb},
        {"pgwsxn", Word::Paperw}, {"pghsxn", Word::Paperh}, {"marglsxn", Word::Margl},
        {"margrsxn", Word::Margr}, {"margtsxn", Word::Margt}, {"margbsxn", Word::Margb},
        {"deftab", Word::Deftab}, {"headery", Word::Headery}, {"footery", Word::Footery},
        {"header", Word::Header}, {"headerr", Word::Header}, {"footer", Word::Footer},
        {"footerr", Word::Footer}, {"headerl", Word::HeaderSkip}, {"headerf", Word::HeaderSkip},
        {"footerl", Word::FooterSkip}, {"footerf", Word::FooterSkip},
        {"field", Word::Field}, {"fldinst", Word::Fldinst}, {"fldrslt", Word::Fldrslt},
        {"pict", Word::Pict}, {"pngblip", Word::Pngblip}, {"jpegblip", Word::Jpegblip},
        {"emfblip", Word::OtherBlip}, {"wmetafile", Word::OtherBlip}, {"macpict", Word::OtherBlip},
        {"dibitmap", Word::OtherBlip}, {"wbitmap", Word::OtherBlip}, {"pmmetafile", Word::OtherBlip},
        {"picw", Word::Picw}, {"pich", Word::Pich}, {"picwgoal", Word::Picwgoal},
        {"pichgoal", Word::Pichgoal}, {"picscalex", Word::Picscalex},
        {"picscaley", Word::Picscaley}, {"shppict", Word::Shppict}, {"result", Word::Result},
        {"nonshppict", Word::SkipDest}, {"stylesheet", Word::SkipDest}, {"info", Word::SkipDest},
        {"footnote", Word::SkipDest}, {"annotation", Word::SkipDest}, {"objdata", Word::SkipDest},
        {"listtable", Word::SkipDest}, {"listoverridetable", Word::SkipDest},
        {"revtbl", Word::SkipDest}, {"filetbl", Word::SkipDest}, {"xe", Word::SkipDest},
        {"tc", Word::SkipDest}, {"txe", Word::SkipDest}, {"pnseclvl", Word::SkipDest},
        {"pntxta", Word::SkipDest}, {"pntxtb", Word::SkipDest}, {"themedata", Word::SkipDest},
        {"kdwatermark", Word::KdWatermark}, {"kdwashout", Word::KdWashout},
        {"kdwmw", Word::KdWmWidth}, {"kdwmh", Word::KdWmHeight},
        {"kdline", Word::KdLine}, {"kdpage", Word::KdPage}, {"kdxa", Word::KdX1},
        {"kdya", Word::KdY1}, {"kdxb", Word::KdX2}, {"kdyb", Word::KdY2},
        {"kdwidth", Word::KdWidth}, {"kdcolor", Word::KdColor},
        {"emdash", Word::Emdash}, {"endash", Word::Endash}, {"bullet", Word::Bullet},
        {"lquote", Word::Lquote}, {"rquote", Word::Rquote}, {"ldblquote", Word::Ldblquote},
        {"rdblquote", Word::Rdblquote}, {"emspace", Word::Emspace}, {"enspace", Word::Enspace},
        {"shp", Word::Shp}, {"shpinst", Word::Shpinst}, {"shpleft", Word::Shpleft}, {"shptop", Word::Shptop},
        {"shpright", Word::Shpright}, {"shpbottom", Word::Shpbottom}, {"shpbxpage", Word::ShpbxPage},
        {"shpbxmargin", Word::ShpbxMargin}, {"shpbxcolumn", Word::ShpbxMargin}, {"shpbypage", Word::ShpbyPage},
        {"shpbymargin", Word::ShpbyMargin}, {"shpbypara", Word::ShpbyPara}, {"shpfblwtxt", Word::Shpfblwtxt},
        {"sp", Word::Sp}, {"sn", Word::Sn}, {"sv", Word::Sv}, {"shprslt", Word::Shprslt},
        {"shptxt", Word::SkipDest}, {"shpgrp", Word::SkipDest},
    };
    return map;
}

} // namespace

// Searches with the view itself, so no string is copied, and `name` needs to stay valid only
// during the call because the result is a plain value. "ulwave" comes back as Word::Ul; "trgaph"
// and an empty name are not in the table and give nullopt.
std::optional<Word> wordNamed(std::string_view name)
{
    const auto it = words().find(name);
    // Absence is an ordinary result, not an error: the caller has to test the optional before
    // using the Word.
    if (it == words().end())
        return std::nullopt;
    return it->second;
}

} // namespace kd::rtf
