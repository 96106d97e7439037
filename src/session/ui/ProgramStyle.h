#pragma once

#include <QProxyStyle>

namespace kd {

// The program's style: the desktop's own, except that the icons of the extension buttons of
// menu bars and tool bars are read when first painted. Each bar builds its extension button at
// once, which shows only where the bar is too narrow for its entries; reading its icons at once
// would cost every window's start the loading of Qt's image readers.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Over `base`, which it takes; the application's style when none.
    explicit ProgramStyle(QStyle *base = nullptr);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // Makes the application's style a ProgramStyle over the one it has, once.
    static void install();
};

} // namespace kd
