#include "frame/ui/Vantor.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("karvolin-dexamora"));
    QApplication::setApplicationDisplayName(QStringLiteral("KARVOLINDEXAMORA"));
    QApplication::setOrganizationName(QStringLiteral("Karvolindexamora"));

    kd::Vantor window;
    window.show();
    return QApplication::exec();
}
