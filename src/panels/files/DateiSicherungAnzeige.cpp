// The file panel's backup button and strip, the preview's pointer position
// and the project description.

#include "panels/files/Container_Datei.h"

#include "app/Pfade.h"
#include "common/ClassCanvas.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "drawing/CanvasMalen.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/Vorschau.h"
#include "model/project/ClassPrj.h"
#include "panels/files/DateiForm.h"
#include "platform/Dialoge.h"
#include "storage/Einstellungen.h"
#include "storage/Geaendert.h"

#include <QFileInfo>
#include <QPlainTextEdit>


// Forwards to the backup object, which keeps the counters and redraws.
void Container_Datei::KopiereFortschrittAnz(int64_t wert, const QString &text)
{
    Kopie.KopiereFortschrittAnz(wert, text);
}

// Clears a stored folder that is not absolute, asks for the target and saves the settings when the
// target changed. It then copies the program's tree. KopiereBaum returns false only for a missing
// or nested folder; otherwise KopiereErgebnis chooses the message.
void Container_Datei::CButBackup_MouseUp()
{
    // A stored folder that is no path at all gives way to the default, none.
    if (!BackupPfad.isEmpty() && !QFileInfo(BackupPfad).isAbsolute()) {
        BackupPfad.clear();
        EinstGeaendert(true);
    }
    const QString titel = SprachText("Datensicherung", "Backup");
    const QString ordner =
        Dialoge().OrdnerWaehlen(SprachText("Ziel-Pfad für Datensicherung (Backup)", "Destinationpath for Backup"),
                                BackupPfad);
    if (ordner.isEmpty())
        return;
    const QString gewaehlt = MitTrenner(ordner);
    if (gewaehlt != BackupPfad) {
        BackupPfad = gewaehlt;
        EinstellungenSpeichern(true);
    }
    QString text;
    if (!Kopie.KopiereBaum(PfadEltern, BackupPfad))
        text = SprachText("Probleme bei ", "Error by ") + titel;
    else if (Kopie.KopiereErgebnis == DatenSicherung::AbbruchEsc)
        text = SprachText("Abbruch mit ESC", "Abort with ESC");
    else if (Kopie.KopiereErgebnis == DatenSicherung::KopierFehler)
        text = SprachText("Fehler beim kopieren", "Error while copying");
    else
        text = SprachText("Fertig", "Ready");
    MeldungAnzeigen(text, titel, 1);
}

// Green part of the strip: 1 MB copied of 4 MB with w 198 gives 49 pixels.
void Container_Datei::CanvBackText_Paint(Grafik &g)
{
    BackTextZeichnen(g);
    const int32_t w = mCanvBackText->width() - 2;
    const int32_t h = mCanvBackText->height() - 2;
    if (Kopie.KopiereAnzBytes > 0) {
        g.SetDrawingColor(0x80FF80);
        g.FillRectangle(1, 1, KopiereBalkenBreite(Kopie.KopiereBytesKopiert, Kopie.KopiereAnzBytes, w), h);
    }
    g.SetDrawingColor(0x000000);
    g.DrawText(Kopie.KopiereBackText, 3, 15);
}

void Container_Datei::CanvVorschau_MouseMove(int32_t x, int32_t y)
{
    if (!ZeichVorschau)
        return;
    ZeichVorschau->SetMausPixX(x);
    ZeichVorschau->SetMausPixY(y);
    PosAnzeigen(*ZeichVorschau);
}

// Stored line ends (character 13) become newlines. The text is set only when it differs, so an
// unchanged description does not refill the area. FokusAktiv is restored afterwards.
void Container_Datei::BeschreibungAnzeigen(const QString &beschreibung)
{
    const bool fokus = FokusAktiv;
    FokusAktiv = false; // not the user's typing: not stored back
    QString text = beschreibung;
    text.replace(QChar(13), QChar(u'\n'));
    if (mTextBeschreibung->toPlainText() != text)
        mTextBeschreibung->setPlainText(text);
    FokusAktiv = fokus;
}

// Both newline and character 13 are stored as "~".
void Container_Datei::TextBeschreibung_TextChanged()
{
    // Only what the user types: the display fills the area without focus.
    if (!FokusAktiv || !AktPrj)
        return;
    QString text = mTextBeschreibung->toPlainText();
    text.replace(u'\n', u'~');
    text.replace(QChar(13), u'~');
    AktPrj->Beschreibung = text;
    PrjGeaendert(true);
}
