#include "frame/files/Neudatei.h"
#include "session/WindowNames.h"

#include "frame/files/AutosaveFiles.h"
#include "frame/files/ApplicationWork.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"

namespace kd {

namespace {

void setControl(WindowRegistry &windows, const QString &window, const QString &control, ControlProperty property,
                const QVariant &value)
{
    if (ManagedWindow *w = windows.load(window))
        w->setControlProperty(control, property, value);
}

} // namespace

void Neudatei(AppContext &ctx)
{
    ProgramState &s = ctx.state;
    const MainWindow main(ctx.windows);

    // The notes window shows the notes of the application before: they go with it.
    ctx.windows.unload(WindowNames::NotizenForm);
    s.app.file.DateinameEingabe.clear();
    main.waitSquares(3);
    main.setVisible(QStringLiteral("PictureWarten"), true);

    // Career buttons back to "not marked by the letter wizard".
    for (const char16_t *key : {u"btnPraktikum", u"btnStudium", u"btnAusbildung", u"btnStellen",
                                u"btnStellenbeschreibung", u"btnWeiterbildung"})
        main.set(QString::fromUtf16(key), ControlProperty::Value, false);

    s.record.Dateikennung.clear();

    // First emptying keeps the kind, so the kind lists can show it.
    const qint16 berufsArt = s.record.BerufsArt;
    s.record = Bewerbungsdaten{};
    s.record.BerufsArt = berufsArt;
    main.set(QStringLiteral("BerufsartBox"), ControlProperty::ListIndex, -1);

    main.set(QStringLiteral("BerufsartBox"), ControlProperty::ListIndex, int(berufsArt));
    if (berufsArt == 5 || berufsArt == 6) {
        main.set(QStringLiteral("BerufsartBox"), ControlProperty::ListIndex, 0);
        main.set(QStringLiteral("BerufsartSchuelerBox"), ControlProperty::ListIndex, berufsArt == 5 ? 0 : 1);
    }
    if (main.isVisible(QStringLiteral("BerufsartBox"))) {
        s.record.BerufsArt = 0;
        s.SchuelerversionFlag = 0;
        main.BerufsartBoxSub();
    }

    // Second emptying: the record and everything that belongs to the one application.
    s.record = Bewerbungsdaten{};
    s.app = ApplicationState{};
    s.beginApplication();
    // The new application has no data file yet: a text's side file names none.
    s.saveLoad.GewaehlteDateiPfad.clear();
    s.benutzerCfg.VarianteStellenbeschreibung = 0;
    // A new application starts grey; the free colour itself (`FreieFarbe`) stays on offer.
    s.benutzerCfg.FarbSchema = 0;
    s.benutzerCfg.FarbeintragIndividuell.clear();
    s.versionDat.KomplettInstallationFlag = 0;
    s.vantorCfg.AssistentBild1AusFlag = 0;
    s.vantorCfg.AssistentBild2AusFlag = 0;

    main.waitSquares(18);
    main.waitSquares(20);
    main.setVisible(QStringLiteral("PictureWarten"), false);

    setControl(ctx.windows, WindowNames::Neu, QStringLiteral("NeuFrame"), ControlProperty::Visible, true);
    s.app.file.DatenGeaendertFlag = 0;

    const QString year = s.ProgrammVersion.left(4);
    main.setCaption(main.captionBase(s) + u' ' + year);

    setControl(ctx.windows, WindowNames::Leben_Assi, QStringLiteral("AssiWillkommenPicture"),
               ControlProperty::Visible, true);
    setControl(ctx.windows, WindowNames::NeuAlt, QStringLiteral("NeueBewerbungPicture"), ControlProperty::Visible,
               true);
    main.setVisible(QStringLiteral("PictureWarten"), true);
    if (ManagedWindow *neuAlt = ctx.windows.load(WindowNames::NeuAlt))
        neuAlt->showWindow();

    for (int i = 0; i < 10; ++i) {
        main.set(QStringLiteral("LebenslaufErledigtFlag_%1").arg(i), ControlProperty::Value, false);
        main.set(QStringLiteral("AnschreibenErledigtFlag_%1").arg(i), ControlProperty::Value, false);
    }
    for (int i = 0; i < 8; ++i)
        main.set(QStringLiteral("DritteSeiteErledigtFlag_%1").arg(i), ControlProperty::Value, false);

    s.DatensatzBereitFlag = 1;
    main.setBusyPointer(false);
    // The new application is unsaved once something is written into it; the autosave of the one
    // before is no work of it.
    ApplicationWork::stored(ctx);
    AutosaveFiles::drop(ctx);
}

} // namespace kd
