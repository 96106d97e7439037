#include "frame/ui/Vantor.h"

namespace kd {

Vantor::Vantor(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Vantor"));
    setWindowTitle(QStringLiteral("KARVOLINDEXAMORA"));
    resize(1024, 720);
}

} // namespace kd
