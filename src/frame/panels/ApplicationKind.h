#pragma once

#include "record/Bewerbungsdaten.h"

namespace kd {

struct AppContext;
class StatusSwitch;

// The application kind `BerufsArt` and the pupil mode: the kind list `BerufsartBox`, the pupils'
// list `BerufsartSchuelerBox` and the sector list `BerufsSegmentBox` of the main window, with the
// menus, outputs and step layouts each kind shows.
class ApplicationKind
{
public:
    ApplicationKind(AppContext &ctx, StatusSwitch &panel) : m_ctx(ctx), m_panel(panel) {}

    // Kinds as the entries of `BerufsartBox`; 4 is the separator.
    enum { Standard = 0, Separator = 4, Ausbildungsstelle = 5, PraktikumSchueler = 6 };

    // The record holds data that a pupil's application cannot show.
    static bool refusesPupilKind(const Bewerbungsdaten &r);

    // `BerufsartBoxSub`: applies the kind selected in `BerufsartBox`.
    void BerufsartBoxSub();
    // `BerufsartSchuelerBoxSub`: applies the entry selected in the pupils' list.
    void BerufsartSchuelerBoxSub();
    // The sector list: a choice stores the sector and refreshes the letter preview through the
    // hook; typing into the box is undone.
    void berufsSegmentChosen(int index);
    void berufsSegmentEdited();

private:
    void normalMenus();
    void pupilMenus();
    void normalLayout();
    void pupilLayout();
    void resetJobPanel();

    AppContext &m_ctx;
    StatusSwitch &m_panel;
};

} // namespace kd
