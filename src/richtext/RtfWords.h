#pragma once

#include <optional>
#include <string_view>

namespace kd::rtf {

// Every control word the reader acts on; anything else is skipped.
enum class Word {
    Rtf, Ansicpg, Uc, U, Bin, Deff, Fonttbl, Colortbl, Red, Green, Blue, F, Fs, Plain,
    B, I, Ul, Uldb, Ulnone, Strike, Cf, Highlight, Cb, Chcbpat, Super, Sub, Nosupersub, V,
    Pard, Ql, Qc, Qr, Qj, Li, Ri, Fi, Sb, Sa, Sl, Slmult, Tx, Tqr, Tqc, Tqdec, Tab, Par, Line,
    Page, Sect, Pagebb, Keepn, Widowctrl, Widctlpar, Nowidctlpar, Cbpat, Cfpat, Shading, Pntext, Listtext, Pn, Pnlvlblt, Pnlvlbody, Pndec,
    Ls, Trowd, Cellx, Intbl, Cell, Row, Nestcell, Paperw, Paperh, Margl, Margr, Margt, Margb,
    Headery, Footery, Deftab, Header, Footer, HeaderSkip, FooterSkip, Field, Fldinst, Fldrslt, Pict,
    Pngblip, Jpegblip, OtherBlip, Picw, Pich, Picwgoal, Pichgoal, Picscalex, Picscaley,
    Shppict, SkipDest, KdWatermark, KdWashout, KdWmWidth, KdWmHeight, KdLine, KdPage, KdX1, KdY1, KdX2, KdY2,
    KdWidth, KdColor, Emdash, Endash, Bullet, Lquote, Rquote, Ldblquote, Rdblquote, Emspace,
    Enspace, Result, Shp, Shpinst, Shpleft, Shptop, Shpright, Shpbottom, ShpbxPage, ShpbxMargin,
    ShpbyPage, ShpbyMargin, ShpbyPara, Shpfblwtxt, Sp, Sn, Sv, Shprslt,
};

// The word a control word's name stands for; none for the words the reader skips.
std::optional<Word> wordNamed(std::string_view name);

} // namespace kd::rtf
