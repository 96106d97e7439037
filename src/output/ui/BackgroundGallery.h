#pragma once

#include <QFrame>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QToolBar;
class QToolButton;

namespace kd {

struct AppContext;
class RichTextEditor;

// The background gallery of the output window (`HintergrundAusListeWaehlenPicture`): the
// category bar `Coolbar3`, six panels of eighteen thumbnails `DesignImage_<DesignNummer>` with
// their hover frames and delete buttons, the own picture with its two options. A choice becomes
// the page background of the shown text and is recorded per document kind for the side file.
class BackgroundGallery : public QFrame
{
    Q_OBJECT

public:
    BackgroundGallery(AppContext &ctx, RichTextEditor *editor, std::function<int()> shownKind,
                      QWidget *parent = nullptr);

    // The folder the gallery's pictures are read from (ending in "/").
    QString pictureFolder() const;

    // Presses a key of the category bar as code does: the category's panel shows.
    void pressCategory(const QString &key);
    // The language panels take the gallery's place: only the bar stays, no button pressed.
    void collapse();
    // Back to its full height with the grey category.
    void restore();
    bool isCollapsed() const { return m_collapsed; }

    // The handlers, as the controls call them.
    void showCategory(int category);
    void applyPicture(int DesignNummer);
    void removeBackground();
    void ownPicture();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hideFrames();
    // Tells the user why the picture at path cannot be the background.
    void refuse(const QString &path, const QString &error);
    void recordNumber(int DesignNummer);
    QWidget *buildCategory(int category);

    AppContext &m_ctx;
    RichTextEditor *m_editor;
    std::function<int()> m_shownKind;
    QWidget *m_bar = nullptr; // the category buttons
    QButtonGroup *m_barGroup = nullptr;
    QWidget *m_panels[6] = {};
    QFrame *m_frames[6] = {};
    QCheckBox *m_stretch = nullptr;
    QCheckBox *m_washOut = nullptr;
    bool m_collapsed = false;
};

} // namespace kd
