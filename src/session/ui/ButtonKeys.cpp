#include "session/ui/ButtonKeys.h"
#include "session/ui/ElidingButton.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTimer>

namespace kd::ButtonKeys {

namespace {

constexpr const char *kGivenCaption = "kdKeyGivenCaption"; // the caption with the key given here
constexpr const char *kOwnCaption = "kdKeyOwnCaption";     // the caption before

// The letter a caption's "&" marks, lower case; null without one ("&&" shows an "&").
QChar markedKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) != u'&')
            return caption.at(i + 1).toLower();
        ++i;
    }
    return {};
}

// Keys a user can type on any keyboard: the plain letters and digits.
bool typable(QChar c)
{
    return c.isLetterOrNumber() && c.unicode() < 0x80;
}

// The caption with a mark before its first free letter (a word's first letter first); the
// caption as it is when every letter is taken.
QString withKey(const QString &caption, QSet<QChar> &taken)
{
    QList<qsizetype> starts;
    QList<qsizetype> rest;
    bool wordStart = true;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == u'&') { // an "&&" as written
            ++i;
            wordStart = true;
            continue;
        }
        if (typable(c))
            (wordStart ? starts : rest).append(i);
        wordStart = !c.isLetterOrNumber();
    }
    for (const QList<qsizetype> &places : {starts, rest}) {
        for (qsizetype i : places) {
            const QChar key = caption.at(i).toLower();
            if (taken.contains(key))
                continue;
            taken.insert(key);
            QString marked = caption;
            marked.insert(i, u'&');
            return marked;
        }
    }
    return caption;
}

bool ownWindow(const QWidget *widget, const QWidget *window)
{
    return widget->window() == window && widget->isVisibleTo(window);
}

class Keeper : public QObject
{
public:
    explicit Keeper(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            if (watched == m_window)
                give();
            else
                later();
            break;
        case QEvent::LayoutRequest:
        case QEvent::ChildAdded:
            later();
            break;
        case QEvent::Paint:
            // A caption set anew since the keys were given.
            if (auto *button = qobject_cast<QAbstractButton *>(watched);
                button && button->text() != button->property(kGivenCaption).toString())
                later();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void later()
    {
        if (m_pending || !m_window->isVisible())
            return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            give();
        });
    }

    void give()
    {
        if (!m_window->isVisible())
            return;
        // The keys the window's texts carry of their own.
        QSet<QChar> taken;
        if (auto *bar = m_window->findChild<QMenuBar *>(); bar && bar->window() == m_window) {
            for (const QAction *action : bar->actions())
                taken.insert(markedKey(action->text()));
        }
        for (const QLabel *label : m_window->findChildren<QLabel *>()) {
            if (label->buddy() && ownWindow(label, m_window))
                taken.insert(markedKey(label->text()));
        }
        for (const QAbstractButton *other : m_window->findChildren<QAbstractButton *>()) {
            if (!qobject_cast<const QPushButton *>(other) && ownWindow(other, m_window))
                taken.insert(markedKey(other->text()));
        }
        for (const QTabBar *tabs : m_window->findChildren<QTabBar *>()) {
            for (int i = 0; ownWindow(tabs, m_window) && i < tabs->count(); ++i)
                taken.insert(markedKey(tabs->tabText(i)));
        }
        // Alt and a letter as a shortcut of the window's own.
        for (const QAction *action : m_window->findChildren<QAction *>()) {
            for (const QKeySequence &sequence : action->shortcuts()) {
                const int key = sequence.count() == 1 ? sequence[0].key() : 0;
                if (sequence.count() == 1 && sequence[0].keyboardModifiers() == Qt::AltModifier && key > 0x20 && key < 0x7F)
                    taken.insert(QChar(key).toLower());
            }
        }
        for (const QGroupBox *group : m_window->findChildren<QGroupBox *>()) {
            if (ownWindow(group, m_window))
                taken.insert(markedKey(group->title()));
        }
        // Any widget of the window may show or hide buttons, or get new ones.
        for (QWidget *widget : m_window->findChildren<QWidget *>()) {
            if (!widget->property(kWatched).toBool()) {
                widget->setProperty(kWatched, true);
                widget->installEventFilter(this);
            }
        }
        QList<QPushButton *> buttons;
        for (QPushButton *button : m_window->findChildren<QPushButton *>()) {
            if (button->window() != m_window || qobject_cast<ElidingButton *>(button))
                continue;
            // A caption set anew drops the key given to the one before.
            if (button->text() != button->property(kGivenCaption).toString())
                button->setProperty(kOwnCaption, button->text());
            const QString own = button->property(kOwnCaption).toString();
            if (!button->isVisibleTo(m_window) || own.isEmpty())
                continue;
            if (const QChar key = markedKey(own); !key.isNull())
                taken.insert(key);
            else
                buttons.append(button);
        }
        taken.remove(QChar());
        for (QPushButton *button : std::as_const(buttons)) {
            const QString caption = withKey(button->property(kOwnCaption).toString(), taken);
            button->setProperty(kGivenCaption, caption);
            if (button->text() != caption)
                button->setText(caption);
        }
    }

    static constexpr const char *kWatched = "kdKeyWatched";
    QPointer<QWidget> m_window;
    bool m_pending = false;
};

} // namespace

void keepFor(QWidget *window)
{
    new Keeper(window);
}

QString ownCaption(const QAbstractButton *button)
{
    if (button->text() == button->property(kGivenCaption).toString())
        return button->property(kOwnCaption).toString();
    return button->text();
}

QString markFreeKey(const QString &caption, QSet<QChar> &taken)
{
    if (const QChar own = markedKey(caption); !own.isNull()) {
        taken.insert(own);
        return caption;
    }
    return withKey(caption, taken);
}

} // namespace kd::ButtonKeys
