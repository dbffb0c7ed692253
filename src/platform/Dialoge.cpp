/*
 * Provides the Qt implementation of the dialog seam and the means to swap it for a replacement.
 * Message boxes and file dialogs take DialogEltern as their parent, and message boxes and menus
 * are cleared off the screen through DialogWegraeumen before their result is returned. One static
 * QtDialoge is the default. DialogeSetzen swaps the global pointer and falls back to that default
 * on null, so Dialoge() has an object to return before any replacement and after a null reset.
 */
#include "platform/Dialoge.h"

#include <QDesktopServices>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include "import/MsgAltWkz.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMenu>
#include <QUrl>
#include <QMessageBox>
#include <QPushButton>

void DialogWegraeumen(QWidget *dialog)
{
    // A null dialog is allowed; then only the event flush and the repaint happen.
    if (dialog)
        dialog->hide();
    // The hide reaches the window system only through the event loop, and the
    // caller's next work may be a wait that runs none.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Uses the active window until DialogEltern is set; with neither, nothing is repainted.
    if (QWidget *fenster = DialogEltern ? DialogEltern->window() : QApplication::activeWindow())
        fenster->repaint();
}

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
        DialogWegraeumen(&box);
        // Any outcome other than the action button, including a box closed without a choice, gives
        // false.
        return box.clickedButton() == ja;
    }
    QStringList DateienOeffnen(const QString &titel, const QString &ordner, const QString &filter,
                               bool mehrere) override
    {
        if (mehrere)
            return QFileDialog::getOpenFileNames(DialogEltern, titel, ordner, filter);
        const QString f = QFileDialog::getOpenFileName(DialogEltern, titel, ordner, filter);
        // A cancelled single-file dialog returns an empty string, which becomes an empty list
        // rather than a list with one empty entry.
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
        DialogWegraeumen(&menu);
        // Choosing nothing, or a separator, gives -1.
        return a && !a->isSeparator() ? static_cast<int>(actions.indexOf(a)) : -1;
    }
    int32_t MenuWahl(const std::vector<MenuEintrag> &eintraege, const QPoint &pos) override
    {
        QMenu menu;
        Fuellen(menu, eintraege);
        QAction *a = menu.exec(pos);
        DialogWegraeumen(&menu);
        // Returns the tag set by Fuellen, not the entry's position.
        return a && !a->isSeparator() ? a->data().toInt() : -1;
    }
    bool DokumentOeffnen(const QString &pfad) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
    }

    void TextZiehen(QWidget *quelle, const QString &text) override
    {
        auto *drag = new QDrag(quelle);
        auto *daten = new QMimeData;
        daten->setText(text);
        drag->setMimeData(daten);
        // The 1x1 transparent pixmap hides the drag image and leaves only the cursor; exec blocks
        // until the drop or the cancel.
        QPixmap bild(1, 1);
        bild.fill(Qt::transparent);
        drag->setPixmap(bild);
        drag->setDragCursor(QCursor(Qt::PointingHandCursor).pixmap(), Qt::CopyAction);
        drag->exec(Qt::CopyAction);
    }
    int32_t AltWkz(const QString &liste) override
    {
        return MsgAltWkzZeigen(liste);
    }

private:
    static void Fuellen(QMenu &menu, const std::vector<MenuEintrag> &eintraege)
    {
        for (const MenuEintrag &e : eintraege) {
            if (e.Text == "-") {
                menu.addSeparator();
            } else if (!e.Unter.empty()) {
                // Submenus recurse; the submenu's own entry gets no tag and cannot be chosen.
                Fuellen(*menu.addMenu(e.Text), e.Unter);
            } else {
                QAction *a = menu.addAction(e.Text);
                a->setData(e.Tag);
                // Checkable only when checked, so entries without a check mark show no check box.
                a->setCheckable(e.Haken);
                a->setChecked(e.Haken);
                a->setEnabled(!e.Gesperrt);
            }
        }
    }
};

// A static instance, so the default seam needs no allocation and lasts as long as the program.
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
