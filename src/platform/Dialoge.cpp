#include "platform/Dialoge.h"

#include "import/MsgAltWkz.h"

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

class QtDialoge final : public DialogSeam
{
public:
    bool Meldung(const QString &titel, const QString &text, const QString &aktion,
                 const QString &zweiter) override
    {
        QMessageBox box(DialogEltern);
        box.setWindowTitle(titel);
        box.setText(text);
        QPushButton *ja = box.addButton(aktion, QMessageBox::AcceptRole);
        if (!zweiter.isEmpty())
            box.addButton(zweiter, QMessageBox::RejectRole);
        box.setDefaultButton(ja);
        box.exec();
        return box.clickedButton() == ja;
    }
    QStringList DateienOeffnen(const QString &titel, const QString &ordner, const QString &filter,
                               bool mehrere) override
    {
        if (mehrere)
            return QFileDialog::getOpenFileNames(DialogEltern, titel, ordner, filter);
        const QString f = QFileDialog::getOpenFileName(DialogEltern, titel, ordner, filter);
        return f.isEmpty() ? QStringList() : QStringList{f};
    }
    QString DateiSpeichern(const QString &titel, const QString &vorschlag, const QString &filter) override
    {
        return QFileDialog::getSaveFileName(DialogEltern, titel, vorschlag, filter);
    }
    QString OrdnerWaehlen(const QString &titel, const QString &ordner) override
    {
        return QFileDialog::getExistingDirectory(DialogEltern, titel, ordner);
    }
    int PopupMenu(const QStringList &eintraege, const QPoint &pos) override
    {
        QMenu menu;
        QList<QAction *> actions;
        for (const QString &e : eintraege)
            actions << (e == "-" ? menu.addSeparator() : menu.addAction(e));
        QAction *a = menu.exec(pos);
        return a && !a->isSeparator() ? static_cast<int>(actions.indexOf(a)) : -1;
    }
    int32_t AltWkz(const QString &liste) override
    {
        return MsgAltWkzZeigen(liste);
    }
};

QtDialoge g_QtDialoge;
DialogSeam *g_Dialoge = &g_QtDialoge;

} // namespace

DialogSeam &Dialoge()
{
    return *g_Dialoge;
}

DialogSeam *DialogeSetzen(DialogSeam *seam)
{
    DialogSeam *alt = g_Dialoge;
    g_Dialoge = seam ? seam : &g_QtDialoge;
    return alt;
}
