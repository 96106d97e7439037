#pragma once

#include <QSet>
#include <QString>

class QAbstractButton;
class QWidget;

namespace kd::ButtonKeys {

// Every shown button of `window` with a caption gets a key of its own (Alt and the underlined
// letter): a caption without one gets the first free letter of its words, then of the rest of
// it, and where none is left one that an earlier button can give up for another of its own; the keys the window's own captions, tabs, group boxes and menu bar already carry stay theirs. The
// keys follow as buttons show, hide and change their captions. The keys are given when the window
// shows, or after its first paint where that paint must not wait for them.
enum class Start { AtShow, AfterFirstPaint };
void keepFor(QWidget *window, Start start = Start::AtShow);

// The caption as the program set it, without the key mark given here.
QString ownCaption(const QAbstractButton *button);

// `caption` with a key: its own, or the first free letter as for a button; either is then taken.
QString markFreeKey(const QString &caption, QSet<QChar> &taken);

} // namespace kd::ButtonKeys
