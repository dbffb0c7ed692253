// The tool step of a run: motor and tool change, by hand or through the
// magazine, spindle and coolant on and off, the speed display, and the checks
// that a tool's length correction lets it clear the material and reach the
// deepest cut.

#include "machine/run/Container_Fraesen.h"

#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Warten.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/WkzWechselSequenzen.h"
#include "machine/run/FrsPanels.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "storage/MaschDateien.h"

namespace {

bool MitMagazin()
{
    return WkzWechsler && WkzWechsler->Typ > 0;
}

// The line of a message that names the tool it is about.
QString WkzZeile(const ClassWkz &wkz)
{
    return ChrCR + SprachText("Werkzeug ", "Tool ") + wkz.Name();
}

} // namespace

bool Container_Fraesen::F_WkzWechsel()
{
    if (!FrsWkz)
        return false;
    // A start asked for at an earlier tool step does not start this one.
    PerMausStarten = false;
    m_StartGehalten = false;
    m_KorGemeldet = false;
    m_SpindelGestartet = false;
    m_WartetAufDrehzahl = false;
    const std::shared_ptr<ClassWkz> wkz = FrsWkz;

    wkz->DatenAnzeigen();
    if (wkz->CMot)
        wkz->CMot->DatenAnzeigen();
    NeuZeichnen();
    DatenAnzeigen();

    // A tool step goes on only once the motor reports its speed, which a
    // speed of 0 % (or a motor without a top speed) never brings.
    if (wkz->GetDrehzProz() <= 0) {
        MeldungAnzeigen(SprachText("Drehzahl 0 % !", "Speed 0 % !") + WkzZeile(*wkz), QString(), 1);
        return false;
    }

    if (wkz->MotNr != LetzterMotor) {
        if (MitMagazin()) {
            MeldungAnzeigen(SprachText("Motorwechsel bei Werkzeugechsler", "Motor change not permitted") + QChar(10)
                                + SprachText("nicht möglich !", "with tool changer !"),
                            QString(), 1);
            return false;
        }
        const QString motor = TxtMotorArt.value(wkz->MotNr);
        const bool ok = MeldungAnzeigen(SprachText(motor + " einsetzen !", "Insert " + motor),
                                        SprachText("MOTOR-WECHSEL", "CHANGE SPINDLE"), 5);
        if (Gestoppt() || !ok)
            return false;
        LetzterMotor = wkz->MotNr;
    }

    if (wkz->WkzNr != WkzInSpindel()) {
        if (!MitMagazin()) {
            if (wkz->CMot && wkz->CMot->KorTyp == 0)
                MeldungAnzeigen(SprachText("Das Werkzeug wurde gewechselt." + ChrCR + "Werkzeugkorrektur erforderlich !",
                                           "The tool has been changed." + ChrCR + "Tool correction required !"),
                                QString(), 1);
            if (Gestoppt())
                return false;
        } else {
            // Its put-back would find no station: nothing moves toward the
            // magazine until the user has taken it out and says so.
            if (const int32_t fremd = WkzInSpindelOhneStation(); fremd >= 1) {
                const QString nr = QString::number(fremd);
                const bool ok = MeldungAnzeigen(SprachText("Werkzeug " + nr + " in der Spindel hat" + ChrCR
                                                               + "keinen passenden Platz im Magazin." + ChrCR
                                                               + "Bitte von Hand entnehmen !",
                                                           "Tool " + nr + " in the spindle has" + ChrCR
                                                               + "no matching station in the magazine." + ChrCR
                                                               + "Please take it out by hand !"),
                                                QString(), 5);
                // OK says the spindle is empty, even when the run was stopped meanwhile.
                if (ok) {
                    WkzInSpindelSetzen(0);
                    MaschSpeichern(true);
                }
                if (Gestoppt() || !ok)
                    return false;
            }
            const bool ok = WkzHolen(wkz->WkzNr);
            if (Gestoppt())
                return false;
            if (!ok) {
                // The sequence's own refusals (a station gone or no longer
                // matching its tool) say nothing.
                if (!Beenden)
                    WkzWechselProblemeMelden();
                return false;
            }
        }
    }

    WkzInSpindelSetzen(wkz->WkzNr);
    wkz->WkzAktivieren();
    PosAnzeigen();
    DrehzProz = wkz->GetDrehzProz();
    if (Drv) {
        Drv->VorschubOverride(0);
        Drv->DrehzahlOverride(0);
    }
    MaschSpeichern(true);
    UiRuf(MaschUI.AnzeigenVorschOverride);
    UiRuf(MaschUI.AnzeigenDrehzOverride);
    UiRuf(FrsPanels.FrsPositDatenAnzeigen);
    NeuZeichnen();

    if (!Drv || !Drv->FrsMotor(wkz->CMot.get()) || Gestoppt())
        return false;
    if (AktMasch && AktMasch->StartMit() == 2) {
        m_SpindelGestartet = DrehzKuehlEinAus(1);
        return m_SpindelGestartet;
    }
    return true;
}

bool Container_Fraesen::DrehzKuehlEinAus(int32_t ein)
{
    if (!Drv)
        return false;
    if (ein != 0) {
        if (!FrsWkz)
            return false;
        const int32_t prozent = FrsWkz->GetDrehzProz();
        // A tool without its motor has no speed to ask for.
        if (prozent == KeinWert || !Drv->Drehzahl(prozent, -1))
            return false;
        return Drv && Drv->Kuehlung(FrsWkz->Kuehlmittel);
    }
    const bool drehzahl = Drv->Drehzahl(0, -1);
    const bool kuehlung = Drv && Drv->Kuehlung(0);
    return drehzahl && kuehlung;
}

void Container_Fraesen::AnzeigenDrehz()
{
    if (!FrsWkz || !FrsWkz->CMot)
        return;
    const int32_t prozent = FrsWkz->GetDrehzProz();
    const QString text = QString::number(FrsWkz->CMot->GetProzUpm(prozent)) + ChrCR + ZahlOderStrich(prozent);
    UiRuf(FrsPanels.LabFrsDrehz, text);
    UiRuf(FrsPanels.LabWkzDrehz, text);
}

int32_t Container_Fraesen::WkzKorFehler(const ClassWkz &wkz, bool mitReichweite)
{
    const int32_t kor = wkz.Korrektur();
    if (kor == 0)
        return 1;
    const int32_t rueckzug = AktMasch ? AktMasch->WkzRueckzug : 0;
    const int32_t dicke = AktPrj ? AktPrj->GroesseZ : 0;
    // The tool must clear the material by 0.1 mm when lifted ...
    const int32_t freiraum = SubWrap(SubWrap(SubWrap(kor, rueckzug), dicke), 100);
    if (freiraum < 1)
        return 2;
    // ... and reach the deepest cut within the Z travel.
    const int32_t reichweite = SubWrap(AddWrap(kor, wkz.MaxPrjFrsTiefe), dicke);
    if (mitReichweite && AktMasch && AktMasch->VerfahrWeg(2) < reichweite)
        return 2;
    return 0;
}

namespace {

QString KorFehltText()
{
    return TxtWkzKorrektur + SprachText(" fehlt !", " is missing !");
}

QString ZuHochText()
{
    return SprachText("Material zu hoch oder" + ChrCR + "Werkzeug zu kurz !",
                      "Material too high or" + ChrCR + "tool too short !");
}

} // namespace

bool Container_Fraesen::WkzKorTesten(int32_t wkzNr)
{
    const auto wkz = WkzAusListe(wkzNr);
    if (!wkz)
        return false;
    switch (WkzKorFehler(*wkz, true)) {
    case 0:
        return true;
    case 1:
        if (Drv)
            Drv->Kuehlung(0);
        if (Drv)
            Drv->Drehzahl(0, -1);
        MeldungAnzeigen(KorFehltText(), QString(), 1);
        return false;
    default:
        MeldungAnzeigen(ZuHochText(), QString(), 1);
        return false;
    }
}

bool Container_Fraesen::WkzKorWwTesten()
{
    for (int32_t i = 1; i < static_cast<int32_t>(WkzListe.size()); ++i) {
        const auto &wkz = WkzListe[static_cast<size_t>(i)];
        if (!wkz || !wkz->Verwendet)
            continue;
        const QString zeile = WkzZeile(*wkz);
        switch (WkzKorFehler(*wkz, false)) {
        case 1:
            MeldungAnzeigen(KorFehltText() + zeile, QString(), 1);
            return false;
        case 2:
            MeldungAnzeigen(ZuHochText() + zeile, QString(), 1);
            return false;
        default:
            break;
        }
    }
    return true;
}
