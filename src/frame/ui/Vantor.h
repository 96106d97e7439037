#pragma once

#include <QMainWindow>

namespace kd {

// The main window of the program.
class Vantor : public QMainWindow
{
    Q_OBJECT

public:
    explicit Vantor(QWidget *parent = nullptr);
};

} // namespace kd
