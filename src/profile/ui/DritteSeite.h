#pragma once

#include "profile/ThirdPageEntries.h"
#include "profile/ThirdPageWizardView.h"
#include "session/ui/AppWindow.h"

#include <QPoint>
#include <QPointer>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QMouseEvent;
class QWidget;

namespace kd {

class ProfilePreviewPane;
class RichTextEditor;
class WizardPreview;

// The third-page wizard `DritteSeite`: eight entry pages beside a live preview of the third
// page. The main window's step list chooses the page; every field writes its record field at
// once and asks for a fresh preview of the item edited.
class DritteSeite : public AppWindow, public ThirdPageWizardView
{
    Q_OBJECT

public:
    explicit DritteSeite(AppContext &ctx);
    ~DritteSeite() override;

    static QString name();

    void closing() override;

    PreviewTarget *previewTarget() override;
    QString titleBoxText() const override;

    RichTextEditor *previewEditor() const { return m_toc1; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void build();
    QWidget *buildPage(const QString &name);
    void buildPages();
    void buildNotice();
    QButtonGroup *levelRow(QWidget *page, const QStringList &names, const QStringList &captions);
    void load();
    void fillFromRecord();
    void applyEnglishCaptions();

    void preview(const QString &TXTPoint, const QString &TXTSelstartWort);
    void apply(const ThirdPageEntries::Effect &effect);
    void boxChanged(QLineEdit *box);
    void boxFocusIn(QLineEdit *box);
    bool boxKey(QLineEdit *box, int key);
    void optionChosen(QAbstractButton *option, bool checked);
    void titleChanged(const QString &text);

    void weiterClick();
    void zurueckClick();
    void beendenClick();
    void druckenClick();
    void noticeLeft();


    QWidget *widget(const QString &name) const;
    void setOptionsEnabled(const QStringList &names, bool enabled);
    void uncheck(const QStringList &names);

    QPointer<QLineEdit> m_LetzteFarbigeTextBox;
    int m_LetzteFarbigeTextBoxFlag = 0;
    bool m_filling = false;
    WizardPreview *m_preview = nullptr;
    RichTextEditor *m_toc1 = nullptr;
    QComboBox *m_title = nullptr;
    std::unique_ptr<ProfilePreviewPane> m_pane;
};

} // namespace kd
