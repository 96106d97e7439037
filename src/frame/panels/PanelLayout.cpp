/*
 * Holds the design positions of the status panel and works out new ones when entries are shown or
 * hidden. applyDesignGeometry writes the table to the controls; the stacking functions read
 * heights and tops back from the controls, so their results rest on what was set before. The step
 * entries are stacked before the documents, because that fixes the sub-panel heights the document
 * stacking needs.
 */
#include "frame/panels/PanelLayout.h"

#include "session/MainWindow.h"
#include "session/ProgramState.h"
#include "frame/panels/StatusPanelTables.h"

namespace kd::PanelLayout {

namespace {

QList<Placement> buildGeometry()
{
    using namespace StatusPanelTables;
    const QString panel = QStringLiteral("AssistentPicture_0");
    QList<Placement> list = {
        {QStringLiteral("Border"), {}, 0, 360, 2070, 8400},
        {QStringLiteral("BorderInnen"), QStringLiteral("Border"), 0, 360, 2090, 8170},
        {panel, QStringLiteral("BorderInnen"), 80, 480, 1860, 6310},
        {QStringLiteral("LabelMenueHinweis_0"), panel, 0, 0, 1810, 250},
        // Under the heading and above the first entry's caption, never through it.
        {QStringLiteral("Line3"), panel, 120, 255, 1560, 15},
    };
    // Rows of 360 start at 240, which gives the tops 240, 600, 960 and 1320.
    for (int d = 0; d < 4; ++d)
        list.append({entryName(PanelArray::Dokument, d), panel, 0, 240 + 360 * d, 1860, 360});
    const struct
    {
        PanelArray array;
        int width;
        int height;
    } subPanels[] = {{PanelArray::Leben, 1890, 2410},
                     {PanelArray::Schreiben, 1940, 2490},
                     {PanelArray::DritteSeite, 1890, 2040}};
    for (const auto &sub : subPanels) {
        // The three sub-panels share the top 600, the lower edge of the first document entry;
        // stackDocuments later moves the open one under its own document.
        const QString name = subPanelName(sub.array);
        list.append({name, panel, 0, 600, sub.width, sub.height});
        for (int i = 0; i < entryCount(sub.array); ++i) {
            const int height = sub.array == PanelArray::Leben && i == 9 ? 260 : 250;
            list.append({entryName(sub.array, i), name, 0, 240 * i, 1860, height});
            // The letter's first mark sits 30 below its row's top, the others 40: mark 3 lands at
            // 40 + 240 * 3 = 760.
            if (sub.array == PanelArray::Schreiben && i == 0)
                list.append({markName(sub.array, i), name, 70, 30, 190, 200});
            else
                list.append({markName(sub.array, i), name, 70, 40 + 240 * i, 190, 192});
        }
    }
    list.append({QStringLiteral("Textausgabe"), QStringLiteral("BorderInnen"), 80, 3960, 1890, 2410});
    list.append({QStringLiteral("BerufsSegmentPicture"), QStringLiteral("BorderInnen"), 120, 6480, 1810, 732});
    list.append({QStringLiteral("BerufsSegmentLabel"), QStringLiteral("BerufsSegmentPicture"), 20, 20, 1770, 220});
    list.append({QStringLiteral("BerufsSegmentBox"), QStringLiteral("BerufsSegmentPicture"), 20, 240, 1770, 280});
    list.append({QStringLiteral("WerdegangCoolbar"), {}, 2040, 2880, 1360, 2540});
    return list;
}

int geometry(const MainWindow &main, const QString &control, ControlProperty property)
{
    return main.get(control, property).toInt();
}

// Stacks the visible entries 1.. of one step array under entry 0; returns the number stacked.
int stackSteps(const MainWindow &main, PanelArray array)
{
    using namespace StatusPanelTables;
    // Entry 0 is the fixed base: its height serves as the row height for the whole array, and it
    // keeps its row whether visible or not.
    const int h = geometry(main, entryName(array, 0), ControlProperty::Height);
    int n = 0;
    int lastTop = geometry(main, entryName(array, 0), ControlProperty::Top);
    for (int i = 1; i < entryCount(array); ++i) {
        const QString entry = entryName(array, i);
        if (main.isVisible(entry)) {
            ++n;
            lastTop = n * h - 1;
        }
        // A hidden entry takes the top of the last row placed above it, so it leaves no gap. With
        // h = 250 and only entry 2 hidden, entries 1, 2 and 3 get 249, 249 and 499.
        main.set(entry, ControlProperty::Top, lastTop);
        main.set(markName(array, i), ControlProperty::Top, lastTop + 30);
    }
    // The loop starts at 1 and so skips mark 0. The letter's is aligned here with the offset of
    // 30; in the other arrays mark 0 keeps its place.
    if (array == PanelArray::Schreiben)
        main.set(markName(array, 0), ControlProperty::Top, geometry(main, entryName(array, 0), ControlProperty::Top) + 30);
    // n leaves out entry 0, hence the added one: nine stacked entries of 250 give a height of
    // 2500.
    main.set(subPanelName(array), ControlProperty::Height, (n + 1) * h);
    return n;
}

} // namespace

const QList<Placement> &designGeometry()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<Placement> list = buildGeometry();
    return list;
}

void applyDesignGeometry(const MainWindow &main)
{
    for (const Placement &p : designGeometry()) {
        main.set(p.control, ControlProperty::Left, p.left);
        main.set(p.control, ControlProperty::Top, p.top);
        main.set(p.control, ControlProperty::Width, p.width);
        main.set(p.control, ControlProperty::Height, p.height);
    }
}

void stackDocuments(const MainWindow &main)
{
    using namespace StatusPanelTables;
    // Document entries, with the open sub-panel directly under its document.
    const int h0 = geometry(main, entryName(PanelArray::Dokument, 0), ControlProperty::Height);
    int openHeight = 0;
    int openDocument = -1;
    // Only documents 0 to 2 have a step sub-panel. The first visible one is taken as open and any
    // later one is ignored.
    for (int d = 0; d < 3; ++d) {
        if (main.isVisible(subPanelOfDocument(d))) {
            openDocument = d;
            openHeight = geometry(main, subPanelOfDocument(d), ControlProperty::Height);
            break;
        }
    }
    int m = 0;
    int heights = h0;
    for (int k = 1; k < 4; ++k) {
        const QString entry = entryName(PanelArray::Dokument, k);
        // Hidden entries are added too, so hiding one does not change the panel's height; the open
        // sub-panel does.
        heights += geometry(main, entry, ControlProperty::Height);
        if (main.isVisible(entry))
            ++m;
        // Entries after the open document move down by the sub-panel's height and 40 more. With h0
        // = 360 and document 0 open at 2500, the sub-panel runs from 600 to 3100 and entry 1 goes
        // to 360 + 2500 + 280 = 3140; with nothing open it goes to 600.
        const bool underOpen = openDocument >= 0 && k > openDocument;
        main.set(entry, ControlProperty::Top, underOpen ? m * h0 + openHeight + 280 : m * h0 + 240);
    }
    if (openDocument >= 0) {
        // Has to follow the loop, which may just have moved this entry; read earlier, its top
        // would put the sub-panel at the old place.
        const QString entry = entryName(PanelArray::Dokument, openDocument);
        main.set(subPanelOfDocument(openDocument), ControlProperty::Top,
                 geometry(main, entry, ControlProperty::Top) + geometry(main, entry, ControlProperty::Height));
    }
    main.set(QStringLiteral("AssistentPicture_0"), ControlProperty::Height, heights + 240 + openHeight);
}

void LinkesMenueFormatierenSub(const MainWindow &main, const ProgramState &state)
{
    using namespace StatusPanelTables;
    for (PanelArray array : {PanelArray::Leben, PanelArray::Schreiben, PanelArray::DritteSeite})
        stackSteps(main, array);

    stackDocuments(main);

    // This only ever shows the bar: with English captions its visibility stays as it was.
    if (!state.language.englishCaptions())
        main.setVisible(QStringLiteral("BarRechtsPicture"), true);
}

} // namespace kd::PanelLayout
