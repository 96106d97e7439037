#include "session/ui/ButtonKeys.h"
#include "session/ui/ElidingButton.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTimer>

#include <functional>
#include <utility>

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

// The places of a caption's letters a key may take, in the order they are preferred: a word's
// first letter first, then the rest; each letter once, at its first such place.
QList<qsizetype> keyPlaces(const QString &caption)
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
    QList<qsizetype> places;
    QSet<QChar> seen;
    for (const QList<qsizetype> &list : {starts, rest}) {
        for (qsizetype i : list) {
            const QChar key = caption.at(i).toLower();
            if (!seen.contains(key)) {
                seen.insert(key);
                places << i;
            }
        }
    }
    return places;
}

QString markedAt(const QString &caption, qsizetype place)
{
    QString marked = caption;
    marked.insert(place, u'&');
    return marked;
}

// The caption with a mark before its first free letter (a word's first letter first); the
// caption as it is when every letter is taken.
QString withKey(const QString &caption, QSet<QChar> &taken)
{
    for (qsizetype i : keyPlaces(caption)) {
        const QChar key = caption.at(i).toLower();
        if (taken.contains(key))
            continue;
        taken.insert(key);
        return markedAt(caption, i);
    }
    return caption;
}

// Keys for the captions, each a letter of its own that `taken` does not hold, as many as can be:
// a caption takes its first free letter; where none is left, one that took a letter this one
// has gives it up for another of its own (augmenting paths). The captions with their marks, in
// the same order; a caption that gets none stays as it is.
QStringList withKeys(const QStringList &captions, QSet<QChar> &taken)
{
    QList<QList<qsizetype>> places;
    for (const QString &caption : captions) {
        QList<qsizetype> free;
        for (qsizetype i : keyPlaces(caption)) {
            if (!taken.contains(caption.at(i).toLower()))
                free << i;
        }
        places << free;
    }
    QHash<QChar, qsizetype> holder; // key -> caption
    QList<qsizetype> chosen(captions.size(), -1);
    const std::function<bool(qsizetype, QSet<QChar> &)> assign = [&](qsizetype c, QSet<QChar> &tried) {
        const auto take = [&](qsizetype i, QChar key) {
            holder.insert(key, c);
            chosen[c] = i;
            return true;
        };
        // A free letter first: a caption gives its letter up only where there is no other way.
        for (qsizetype i : places.at(c)) {
            const QChar key = captions.at(c).at(i).toLower();
            if (!holder.contains(key) && !tried.contains(key))
                return take(i, key);
        }
        for (qsizetype i : places.at(c)) {
            const QChar key = captions.at(c).at(i).toLower();
            if (tried.contains(key))
                continue;
            tried.insert(key);
            if (assign(holder.value(key), tried))
                return take(i, key);
        }
        return false;
    };
    for (qsizetype c = 0; c < captions.size(); ++c) {
        QSet<QChar> tried;
        (void)assign(c, tried);
    }
    QStringList marked;
    for (qsizetype c = 0; c < captions.size(); ++c) {
        if (chosen.at(c) < 0) {
            marked << captions.at(c);
            continue;
        }
        taken.insert(captions.at(c).at(chosen.at(c)).toLower());
        marked << markedAt(captions.at(c), chosen.at(c));
    }
    return marked;
}

class Keeper : public QObject
{
public:
    Keeper(QWidget *window, Start start)
        : QObject(window)
        , m_window(window)
        , m_awaitPaint(start == Start::AfterFirstPaint)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            if (watched != m_window)
                later();
            else if (!m_awaitPaint)
                give();
            break;
        // A caption set anew asks for its button's new size: the layout's request, or the
        // parent's where the button has none.
        case QEvent::LayoutRequest:
        case QEvent::ChildAdded:
            later();
            break;
        case QEvent::Paint:
            if (watched == m_window && m_awaitPaint && m_window->isVisible()) {
                m_awaitPaint = false;
                later();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct Captions
    {
        QString own;   // as the program set it
        QString given; // with the key given here
    };

    // What one walk over the window's widgets finds.
    struct Found
    {
        QSet<QChar> taken;
        QList<QPushButton *> buttons;
        bool menuBar = false;
    };

    void later()
    {
        if (m_pending || m_awaitPaint || !m_window->isVisible())
            return;
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            give();
        });
    }

    // Watches every widget (any may show or hide buttons, or get new ones) and collects the keys
    // the window's texts carry of their own and its shown buttons, in one walk. `own`: within the
    // window itself, not one of its own windows; `shown`: shown when the window is.
    void walk(QObject *object, bool own, bool shown, Found &found)
    {
        for (QObject *child : object->children()) {
            if (auto *action = qobject_cast<QAction *>(child)) {
                // Alt and a letter as a shortcut of the window's own.
                for (const QKeySequence &sequence : action->shortcuts()) {
                    const int key = sequence.count() == 1 ? sequence[0].key() : 0;
                    if (sequence.count() == 1 && sequence[0].keyboardModifiers() == Qt::AltModifier && key > 0x20 && key < 0x7F)
                        found.taken.insert(QChar(key).toLower());
                }
                walk(child, own, shown, found);
                continue;
            }
            auto *widget = qobject_cast<QWidget *>(child);
            if (!widget) {
                walk(child, own, shown, found);
                continue;
            }
            if (!m_watched.contains(widget)) {
                m_watched.insert(widget);
                widget->installEventFilter(this);
                connect(widget, &QObject::destroyed, this, [this, widget] {
                    m_watched.remove(widget);
                    m_captions.remove(widget);
                });
            }
            const bool inWindow = own && !widget->isWindow();
            const bool visible = shown && !widget->isHidden();
            if (inWindow)
                collect(widget, visible, found);
            walk(widget, inWindow, visible, found);
        }
    }

    void collect(QWidget *widget, bool visible, Found &found)
    {
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            if (qobject_cast<ElidingButton *>(button))
                return;
            Captions &captions = m_captions[button];
            // A caption set anew drops the key given to the one before.
            if (button->text() != captions.given)
                captions.own = button->text();
            if (!visible || captions.own.isEmpty())
                return;
            if (const QChar key = markedKey(captions.own); !key.isNull())
                found.taken.insert(key);
            else
                found.buttons.append(button);
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            // The first menu bar is the window's.
            if (!std::exchange(found.menuBar, true)) {
                for (const QAction *action : bar->actions())
                    found.taken.insert(markedKey(action->text()));
            }
        } else if (!visible) {
            return;
        } else if (auto *other = qobject_cast<QAbstractButton *>(widget)) {
            found.taken.insert(markedKey(other->text()));
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                found.taken.insert(markedKey(tabs->tabText(i)));
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            found.taken.insert(markedKey(group->title()));
        }
    }

    void give()
    {
        if (!m_window->isVisible())
            return;
        Found found;
        walk(m_window, true, true, found);
        found.taken.remove(QChar());
        QStringList own;
        for (QPushButton *button : std::as_const(found.buttons))
            own << m_captions[button].own;
        const QStringList marked = withKeys(own, found.taken);
        for (qsizetype b = 0; b < found.buttons.size(); ++b) {
            QPushButton *button = found.buttons.at(b);
            Captions &captions = m_captions[button];
            const QString &caption = marked.at(b);
            if (captions.given != caption) {
                captions.given = caption;
                button->setProperty(kOwnCaption, captions.own);
                button->setProperty(kGivenCaption, caption);
            }
            if (button->text() != caption)
                button->setText(caption);
        }
    }

    QPointer<QWidget> m_window;
    QSet<QObject *> m_watched;
    QHash<const QObject *, Captions> m_captions; // of the window's push buttons
    bool m_pending = false;
    bool m_awaitPaint;
};

} // namespace

void keepFor(QWidget *window, Start start)
{
    new Keeper(window, start);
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
