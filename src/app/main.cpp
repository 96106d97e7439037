#include "app/ProgramMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("karvolin-dexamora"));
    QApplication::setOrganizationName(QStringLiteral("Karvolindexamora"));
    return kd::runProgram(app);
}
