// The project commands of the file panel: open, new, save as, delete, remove
// from the list and clear the list. Each works through the recent-project
// list, whose selected row is the current project's file.

#include "panels/files/Container_Datei.h"

#include "app/MenuPanels.h"
#include "app/Pfade.h"
#include "common/Meldung.h"
#include "common/Protokoll.h"
#include "common/Sprache.h"
#include "drawing/Vorschau.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjDatenAnbinden.h"
#include "model/project/PrjPanels.h"
#include "platform/Dialoge.h"
#include "storage/DictDatei.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "storage/PrjDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>

namespace {

const QString Dateityp = QStringLiteral("Norlu-Projekt (*.Norlu)");

// Folder (with its separator) and name of a chosen file.
void Zerlegen(const QString &datei, QString &ordner, QString &name)
{
    name = QFileInfo(datei).fileName();
    ordner = datei.chopped(name.size());
}

} // namespace

void Container_Datei::CButPrjLaden_MouseUp()
{
    if (AktPrj)
        PrjSpeichern(false);
    QString start = PrjOrdnerGewaehlt();
    if (start.isEmpty())
        start = PfadPrj;
    const QStringList dateien =
        Dialoge().DateienOeffnen("Öffne Norlu-Projekt", start, "Norlu-Projekt (*.Norlu *.NU5)", true);
    for (const QString &d : dateien) {
        QString ordner, name;
        Zerlegen(d, ordner, name);
        // Blanks in front of a name come from typing it into the dialog.
        qsizetype i = 0;
        while (i < name.size() && name[i] == u' ')
            ++i;
        name = name.mid(i);
        DateiEinsort(ordner, name, false);
        EinstGeaendert(true);
    }
    ZeileWaehlen(0);
    // The current project stays when the file cannot be loaded.
    PrjLaden();
    VorschauZeichnen();
}

void Container_Datei::CButPrjNeu_MouseUp()
{
    if (AktPrj)
        PrjSpeichern(false);
    const QString datei = Dialoge().DateiSpeichern("Speichern Neues (Leeres) Norlu-Projekt",
                                                   PrjOrdnerGewaehlt() + "Neu", Dateityp);
    if (datei.isEmpty())
        return;
    QString ordner, name;
    Zerlegen(datei, ordner, name);
    DateiEinsort(ordner, name, false);
    EinstGeaendert(true);
    NeuesPrj();
    // Not yet the file of any row: should writing it fail, no save may put it elsewhere.
    PrjOhneDatei();
    AktPrj->DatumErstellt = JetztText();
    AktPrj->PerforBreite = Einst.PBr;
    if (AktGrp)
        AktGrp->GrpName = name;
    UiRuf(MenuPanels.NutzenInit);
    UiRuf(PrjPanels.NutzenLoeschen);
    PrjSpeichern(true);
    PrjLaden();
    VorschauZeichnen();
    Titel(PrjDateiName());
}

void Container_Datei::CButPrjSpeichern_MouseUp()
{
    if (AktPrj)
        PrjSpeichern(false);
    const QString datei =
        Dialoge().DateiSpeichern("Speichern Norlu-Projekt", PrjOrdnerGewaehlt() + PrjNameGewaehlt(), Dateityp);
    if (datei.isEmpty())
        return;
    const QString alt = PrjDateiName();
    QString ordner, name;
    Zerlegen(datei, ordner, name);
    DateiEinsort(ordner, name, false);
    if (AktPrj && PrjDateiName().compare(alt, Qt::CaseInsensitive) != 0) {
        AktPrj->DatumErstellt = JetztText();
        if (!AktPrj->ClsGrp.empty() && AktPrj->ClsGrp.front())
            AktPrj->ClsGrp.front()->GrpName = name;
        AktPrj->WkzBereichErmitteln();
    }
    PrjSpeichern(true);
    Titel(PrjDateiName());
    EinstGeaendert(true);
}

void Container_Datei::CButPrjLoeschen_MouseUp()
{
    if (GewaehlteZeilenNr() < 0)
        return;
    const QString datei = PfadMitLaufwerk(PrjDateiName());
    if (!MeldungAnzeigen(QDir::toNativeSeparators(datei) + ChrCR + TxtWirklichLoeschen, QString(), 4))
        return;
    if (QFileInfo::exists(datei) && !QFile::remove(datei)) {
        ProtokollZeile("Projekt nicht gelöscht: " + datei);
        MeldungAnzeigen(SprachText("Die Datei lässt sich nicht löschen:", "The file cannot be deleted:") + ChrCR +
                        QDir::toNativeSeparators(datei));
        return;
    }
    // The deleted project's changes are gone with it; nothing may save them elsewhere.
    PrjGeaendert(false);
    ZeileEntfernenUndLaden();
}

void Container_Datei::CButPrjEntfernen_MouseUp()
{
    if (GewaehlteZeilenNr() < 0)
        return;
    // The file stays, and so do the project's changes.
    PrjSpeichern(false);
    ZeileEntfernenUndLaden();
}

void Container_Datei::ZeileEntfernenUndLaden()
{
    EinstGeaendert(true);
    delete mListLtzDatei->takeTopLevelItem(GewaehlteZeilenNr());
    if (ZeilenAnzahl() > 0) {
        ZeileWaehlen(0);
        // Its row gone, a project that cannot be loaded leaves none current.
        PrjLaden();
        VorschauZeichnen();
        EintraegeVorhanden();
    } else {
        EintraegeVorhanden();
        VorschauZeichnen();
    }
}

void Container_Datei::CButPrjListeLeeren_MouseUp()
{
    PrjSpeichern(false);
    mListLtzDatei->clear();
    EintraegeVorhanden();
    VorschauZeichnen();
    EinstGeaendert(true);
}
