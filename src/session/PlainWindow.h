#pragma once

#include "session/ManagedWindow.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>

namespace kd {

// A window without widgets: its controls are named values. The hidden windows that only carry
// procedures build on it, and so do the test doubles of the other windows.
class PlainWindow : public ManagedWindow
{
public:
    // `controls` are the names this window knows; a name outside the list is not a control.
    PlainWindow(QString name, QString caption, const QStringList &controls);

    QString windowName() const override { return m_name; }
    void showWindow() override { m_visible = true; }
    void hideWindow() override { m_visible = false; }
    bool isWindowVisible() const override { return m_visible; }
    QString caption() const override { return m_caption; }
    void setCaption(const QString &caption) override { m_caption = caption; }

    bool hasControl(const QString &control) const override;
    QVariant controlProperty(const QString &control, ControlProperty property) override;
    void setControlProperty(const QString &control, ControlProperty property, const QVariant &value) override;
    void pressControl(const QString &control) override;

protected:
    // What pressing a known control does; nothing by default.
    virtual void pressed(const QString &control) { Q_UNUSED(control) }

private:
    QString m_name;
    QString m_caption;
    bool m_visible = false;
    QSet<QString> m_controls;
    // Values of a control that were set or given at the start. Unset ones read as: Visible true,
    // Enabled true, Text "", Value false, ListIndex -1, geometry 0.
    QHash<QString, std::map<ControlProperty, QVariant>> m_values;
};

} // namespace kd
