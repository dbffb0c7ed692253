#pragma once
// The application object: an exception that escapes an event handler ends in
// UnbehandelterFehler and the program quits, instead of unwinding through Qt;
// so does an error that reaches std::terminate.

#include <QApplication>

class NorluApplication : public QApplication
{
public:
    NorluApplication(int &argc, char **argv);
    bool notify(QObject *empfaenger, QEvent *ereignis) override;
};
