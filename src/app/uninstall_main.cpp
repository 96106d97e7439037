#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("karvolin-dexamora-uninstall"));
    QApplication::setOrganizationName(QStringLiteral("Karvolindexamora"));
    return 0;
}
