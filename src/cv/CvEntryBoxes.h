#pragma once

#include "record/Bewerbungsdaten.h"

#include <QList>
#include <QString>

namespace kd {

// The entry boxes of the CV wizard and the one behaviour they share, as data: which record field a
// box edits (for the slot pages: the field of the current slot), which item of the CV its preview
// points at, and which of the shared key, Esc, counter and hint variants it has.
namespace CvEntryBoxes {

// Which slot chooses the field and the anchor of a box.
enum class Slot { None, School, Training, Job, FurtherTraining };

// The arrow keys a box answers: Up to the previous control, Down to the next.
enum class Arrows { None, Both, UpOnly, DownOnly };

// The fill counters a box keeps up to date.
enum class Counting { None, NameBox, Leben, StudyPair };

// What the pointer over a box does in the main window's info line.
enum class Hover { None, ClearHint, Hint, StandingHint, ClearUnlessStanding, ClearAndReset };

struct BoxRule
{
    QString box;      // objectName
    QString field;    // tag; "#" stands for the slot number
    QString fieldInternship; // tag in internship mode (training page), else empty
    // Anchor of the preview on key release; "#" is the slot number - 1, "##" the slot number in
    // two digits; empty: the box asks for no preview.
    QString anchor;
    QString anchorInternship;
    Slot slot = Slot::None;
    Arrows arrows = Arrows::None;
    bool escape = false;          // Esc puts the value back
    bool clearsStatusLine = false; // every key down empties the status line's first panel
    bool previewOnChange = false; // a box without a key-release preview previews on change
    bool enterStays = false;      // Enter keeps the focus in the box instead of moving on
    Counting counting = Counting::None;
    QString focusHint;            // standing hint shown while the box has the focus
    bool leavingClearsHint = false;
    Hover hover = Hover::None;
    QString hoverText;
};

const QList<BoxRule> &all();
const BoxRule *find(const QString &box);

// A text or integer field of the record by its tag; the case of the tag does not matter, as
// some families change it between slots ("Weiterbildungvon4", "WeiterbildungVon5").
QString Bewerbungsdaten::*textField(const QString &tag);
qint16 Bewerbungsdaten::*intField(const QString &tag);

// The record field of a box for the slot (and the mode of the training page); null when the
// tag names no text field.
QString Bewerbungsdaten::*field(const BoxRule &boxRule, int slot, bool internship);
QString anchor(const BoxRule &boxRule, int slot, bool internship);

// The counter change of a key press in a box of a counting group, before the key takes effect:
// `text` is the box's text, `partnerText` the other box of a pair, `fieldEmpty` whether the
// record field is empty. Keys: Qt key codes; `character` is true for keys that type text.
int counterChange(Counting counting, int key, bool character, const QString &text, const QString &partnerText,
                  bool fieldEmpty);

} // namespace CvEntryBoxes

} // namespace kd
