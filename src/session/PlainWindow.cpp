/*
 * Keeps a window's controls as a table of named values. The constructor fixes the set of known
 * names; reading, writing and pressing each check a name against it first and report a miss to
 * UnknownNames. Writes fill a sparse table, and reads look there before falling back to a default
 * for the property.
 */
#include "session/PlainWindow.h"

#include "session/UnknownNames.h"

namespace kd {

PlainWindow::PlainWindow(QString name, QString caption, const QStringList &controls)
    : m_name(std::move(name))
    , m_caption(std::move(caption))
    , m_controls(controls.begin(), controls.end())
{
}

bool PlainWindow::hasControl(const QString &control) const
{
    return m_controls.contains(control);
}

QVariant PlainWindow::controlProperty(const QString &control, ControlProperty property)
{
    if (!hasControl(control)) {
        UnknownNames::noteControl(m_name, control);
        return {};
    }
    // Neither lookup inserts anything. A control with no stored value for this property falls
    // through to the defaults: after only Text was set, Visible still reads true.
    const auto values = m_values.constFind(control);
    if (values != m_values.constEnd()) {
        const auto it = values->find(property);
        if (it != values->end())
            return it->second;
    }
    switch (property) {
    case ControlProperty::Visible:
    case ControlProperty::Enabled:
        return true;
    case ControlProperty::Text:
        return QString();
    case ControlProperty::Value:
        return false;
    case ControlProperty::ListIndex:
        return -1;
    case ControlProperty::BackColor:
    case ControlProperty::ForeColor:
    case ControlProperty::FontName:
        // Invalid, as for an unknown control; hasControl tells the two apart.
        return QVariant();
    case ControlProperty::Left:
    case ControlProperty::Top:
    case ControlProperty::Width:
    case ControlProperty::Height:
        return 0;
    }
    return {};
}

void PlainWindow::setControlProperty(const QString &control, ControlProperty property, const QVariant &value)
{
    if (hasControl(control))
        m_values[control][property] = value;
    else
        UnknownNames::noteControl(m_name, control);
}

void PlainWindow::pressControl(const QString &control)
{
    if (hasControl(control))
        pressed(control);
    else
        UnknownNames::noteControl(m_name, control);
}

} // namespace kd
