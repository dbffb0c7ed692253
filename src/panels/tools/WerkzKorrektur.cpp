// The tool change and correction group of the tool panel: the typed or
// measured tool length, homing and the tool-change position. The measuring
// runs through the magazine lock the station lists while they wait.

#include "panels/tools/Container_Werkz.h"

#include "common/ClassCanvas.h"
#include "common/ClassListe.h"
#include "common/ClassStdButton.h"
#include "common/EingabeFeld.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"
#include "machine/PositionierSequenzen.h"
#include "machine/WkzWechselSequenzen.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "panels/tools/Container_WkzMagazin.h"
#include "panels/tools/WkzAendern.h"
#include "panels/tools/WkzSequenz.h"
#include "platform/Dialoge.h"
#include "storage/MaschDateien.h"

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <set>

namespace {

// Prefers the magazine panel, whose ListenEnable also covers the tool list; without it, only the
// tool list is locked.
void ListenEnable(bool an)
{
    if (ContWkzMagazin)
        ContWkzMagazin->ListenEnable(an);
    else if (ContWerkz)
        ContWerkz->ListWkz->setEnabled(an);
}

QString WkzName(int32_t nr)
{
    // No tool at nr gives an empty name.
    const std::shared_ptr<ClassWkz> w = WkzAusListe(nr);
    return w ? w->Name() : QString();
}

} // namespace

// Sets neu and returns true only when the text is a number that differs from the shown value. The
// number is posZ added to the parsed value, clamped to int32, and 0 if negative. For example, v =
// 100 with posZ = -300 gives -200, which is stored as 0; a result equal to aktuell returns false.
bool KorrekturAusEingabe(int32_t aktuell, const QString &text, int32_t posZ, int32_t &neu)
{
    if (text == MmText2(aktuell) || KeineZahl(text))
        return false;
    int32_t v = aktuell;
    QString t = text;
    // Parsing starts from aktuell; KeinWert signals text that could not be read.
    ZahlEingabeGrafik(v, t, 2);
    if (v == KeinWert)
        return false;
    v = Int32Begrenzt(static_cast<int64_t>(v) + posZ);
    if (v == aktuell)
        return false;
    neu = v < 0 ? 0 : v;
    return true;
}

std::vector<MenuEintrag> WkzKorMenu()
{
    std::vector<MenuEintrag> m;
    if (!WkzWechsler)
        return m;
    // Menu tags are tool numbers, and 0 means all tools; a missing changer gives an empty menu and
    // so nothing to choose.
    const int32_t motor = WkzWechsler->WkzImMotor;
    if (motor > 0)
        m.push_back({SprachText("Werkzeug im Motor : ", "Tool in the spindel : ") + WkzName(motor), motor, false, false, {}});
    const int32_t station = WkzWechsler->AktWkz();
    if (station > 0 && station != motor)
        m.push_back({SprachText(QString::fromUtf8("Ausgewählte Station : "), "Selected station : ") + WkzName(station),
                     station, false, false, {}});
    m.push_back({SprachText("Alle Wkz. im Magazin", "All tools in the magazine"), 0, false, false, {}});
    return m;
}

bool Container_Werkz::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == TextWkzKor) {
        switch (ereignis->type()) {
        case QEvent::FocusIn:
            // FokusAktiv stays true until TextWkzKor_FocusLost clears it.
            FokusAktiv = true;
            FeldHintergrund(TextWkzKor, FarbeTransp);
            break;
        case QEvent::FocusOut:
            TextWkzKor_FocusLost();
            break;
        case QEvent::KeyPress:
            // A key the handler reports as used does not reach the field.
            if (TextWkzKor_KeyDown(TastenText(static_cast<QKeyEvent *>(ereignis))))
                return true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

bool Container_Werkz::TextWkzKor_KeyDown(const QString &taste)
{
    // The sign key is handled before CR and Esc.
    if (FeldVorzeichen(TextWkzKor, taste))
        return true;
    if (taste == ChrCR) {
        FokusLoeschen();
        // Returns false, so the Enter key is not consumed; the loss of focus is what ends the
        // entry.
        return false;
    }
    if (taste == ChrEsc) {
        FokusLoeschen();
        if (WkzWahl)
            WkzWahl->DatenAnzeigen();
        return true;
    }
    return false;
}

void Container_Werkz::TextWkzKor_FocusLost()
{
    TextWkzKor->deselect();
    FokusAktiv = false;
    // Only an entry begun with "Eingabe" stores anything.
    if (TextWkzKor->isReadOnly())
        return;
    int32_t v = 0;
    if (WkzWahl && KorrekturAusEingabe(WkzWahl->Korrektur(), TextWkzKor->text(), PosMasch[2], v)) {
        WkzWahl->Korrektur(v);
        WkzWahl->DatenAnzeigen();
        WkzKorSpeichern();
    } else if (WkzWahl) {
        TextWkzKor->setText(MmText2(WkzWahl->Korrektur()));
    }
    // The field is read-only again after any end of entry, stored or not.
    TextWkzKor->setReadOnly(true);
    FokusLoeschen();
}

void Container_Werkz::CButWkzKorEingabe_MouseUp()
{
    // Makes the entry that TextWkzKor_FocusLost may store possible.
    TextWkzKor->setReadOnly(false);
    TextWkzKor->setFocus(Qt::OtherFocusReason);
}

void Container_Werkz::CButWkzKorMachen_MouseUp()
{
    // Nothing happens without a connection or while no sequence is free.
    if (!Verbunden)
        return;
    WkzSequenz lauf;
    if (!lauf.Frei())
        return;
    bool ok = false;
    if (WkzWechsler && WkzWechsler->Vorhanden()) {
        ok = WW_WkzKor();
    } else {
        const QString frage = SprachText(TxtWkzKorrektur + QString::fromUtf8(" Ausführen"), "Execute " + TxtWkzKorrektur)
                              + " ?";
        // Declining the question leaves without any message.
        if (!MeldungAnzeigen(frage, QString(), 2))
            return;
        // The tool in the spindle is taken to be the chosen one.
        ok = Drv && Drv->WkzKorrektur();
        if (ok && WkzWahl) {
            WkzWahl->Korrektur(WkzKorErgebnis);
            WkzKorSpeichern();
            WkzWahl->DatenAnzeigen();
        }
    }
    // A cancelled menu counts as success in WW_WkzKor, so it shows no message.
    if (!ok)
        MeldungAnzeigen(SprachText("Probleme bei ", "Problems with ") + TxtWkzKorrektur + " !");
}

bool Container_Werkz::WW_WkzKor()
{
    // A negative tag means the menu was closed without a choice.
    const int32_t tag = Dialoge().MenuWahl(WkzKorMenu(), QCursor::pos());
    if (tag < 0)
        return true;
    ListenEnable(false);
    bool ok = false;
    // A tag of 1 or more fetches that tool and measures it; the tool is put away only when all
    // steps so far succeeded. The lists are unlocked in every case.
    if (tag >= 1)
        ok = WkzHolen(tag) && WW_AutoKor(tag);
    else
        ok = AlleMessen();
    if (ok)
        ok = WkzAblegen();
    ListenEnable(true);
    return ok;
}

// Every tool of the magazine, the spindle's first. A tool is measured once
// however many stations hold it; a failure stops the run, and the tools not
// measured yet keep the corrections they had.
bool Container_Werkz::AlleMessen()
{
    if (!WkzWechsler)
        return false;
    // Tool numbers already measured, so each tool is measured only once.
    std::set<int32_t> gemessen;
    const int32_t motor = WkzWechsler->WkzImMotor;
    if (motor > 0) {
        if (!WW_AutoKor(motor))
            return false;
        gemessen.insert(motor);
    }
    for (int32_t s = 1; s <= WkzWechsler->AnzStationen; ++s) {
        // The first missing station record ends the loop, and the run still counts as successful.
        // For example, if stations 1 and 3 both hold tool 4, it is measured once.
        if (s >= static_cast<int32_t>(WkzWechsler->Station.size()) || !WkzWechsler->Station[static_cast<size_t>(s)])
            break;
        const ClassWwWkz &st = *WkzWechsler->Station[static_cast<size_t>(s)];
        if (st.WkzTyp == 0 || st.WkzNr < 1 || gemessen.count(st.WkzNr))
            continue;
        if (!WkzHolen(st.WkzNr) || !WW_AutoKor(st.WkzNr))
            return false;
        gemessen.insert(st.WkzNr);
    }
    return true;
}

bool Container_Werkz::WW_AutoKor(int32_t nr)
{
    const std::shared_ptr<ClassWkz> w = WkzAusListe(nr);
    // The tool must exist and the measuring position must be reached before Drv measures.
    if (!w || !WkzKorPosAnfahren())
        return false;
    if (!Drv || !Drv->WkzKorrektur())
        return false;
    w->Korrektur(WkzKorErgebnis);
    WkzKorSpeichern();
    // The data panel stays with the tool chosen in the list, whichever was measured.
    if (WkzWahl)
        WkzWahl->DatenAnzeigen();
    return true;
}

void Container_Werkz::CButReferenz_MouseUp()
{
    WkzSequenz lauf;
    if (!lauf.Frei())
        return;
    // After a successful homing the machine goes on to the tool-change position; a failure shows
    // TxtRefFehler.
    if (ReferenzfahrtStarten(4)) {
        WkzWechselPosAnfahren();
        if (WkzWahl)
            WkzWahl->DatenAnzeigen();
    } else {
        MeldungAnzeigen(TxtRefFehler);
    }
}

void Container_Werkz::CButWkzWechselPos_MouseUp()
{
    WkzSequenz lauf;
    // Runs only while no other sequence holds WkzSequenz.
    if (lauf.Frei())
        WkzWechselPosAnfahren();
}
