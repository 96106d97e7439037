#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantor-update"));
    QApplication::setOrganizationName(QStringLiteral("Karvolindexamora"));
    return 0;
}
