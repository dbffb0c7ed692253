#include "panels/files/Container_Datei.h"

#include "app/Container_Menu.h"
#include "app/Norlu.h"
#include "app/Pfade.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjDatenAnbinden.h"
#include "storage/DatenDicts.h"
#include "storage/PrjDaten.h"
#include "storage/DictDatei.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"
#include "storage/Geaendert.h"
#include "storage/PrjDatei.h"

#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int32_t MaxZeilen = 30; // rows kept below the new one

// The project extensions a stored name must not carry; a name with other
// full stops ("Teil.v2") keeps them.
QString OhneEndung(const QString &name)
{
    for (const QString &e : {PrjEndung, PrjAltEndung})
        if (name.endsWith(e, Qt::CaseInsensitive))
            return name.chopped(e.size());
    return name;
}

// A folder inside the program's own tree is kept without the part in front
// of the product folder (the drive), so the list survives a move of the tree.
QString OhneLaufwerk(const QString &ordner)
{
    const QString ohne = PfadOhneLaufwerk(ordner);
    if (ohne != ordner && PfadMitLaufwerk(ohne).compare(ordner, Qt::CaseInsensitive) == 0)
        return ohne;
    return ordner;
}

} // namespace

Container_Datei::Container_Datei(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("ContDatei");
    resize(720, 520);
    mGrpListe = new QGroupBox("Projekt", this);
    mGrpListe->setGeometry(10, 65, 390, 250);
    mListLtzDatei = new QTreeWidget(mGrpListe);
    mListLtzDatei->setObjectName("ListLtzDatei");
    mListLtzDatei->setGeometry(5, 46, 380, 201);
    mListLtzDatei->setColumnCount(2);
    mListLtzDatei->setHeaderLabels({"Pfad", "Name"});
    mListLtzDatei->setRootIsDecorated(false);
    mListLtzDatei->setSelectionMode(QAbstractItemView::SingleSelection);
    mListLtzDatei->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mListLtzDatei->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mCanvVorschau = new ClassCanvas(this);
    mCanvVorschau->setObjectName("CanvVorschau");
    mCanvVorschau->setGeometry(10, 325, 390, 180);
    mCanvVorschau->setFocusPolicy(Qt::NoFocus);
    SetCol1Width(50);
    ContainerSchriftSetzen(this);
}

Container_Datei::~Container_Datei() = default;

int32_t Container_Datei::ZeilenAnzahl() const
{
    return mListLtzDatei->topLevelItemCount();
}

int32_t Container_Datei::GewaehlteZeilenNr() const
{
    const QList<QTreeWidgetItem *> sel = mListLtzDatei->selectedItems();
    return sel.isEmpty() ? -1 : mListLtzDatei->indexOfTopLevelItem(sel.first());
}

void Container_Datei::ZeileWaehlen(int32_t i)
{
    mListLtzDatei->clearSelection();
    if (QTreeWidgetItem *z = mListLtzDatei->topLevelItem(i)) {
        z->setSelected(true);
        mListLtzDatei->setCurrentItem(z);
    }
}

bool Container_Datei::Zeile(int32_t i, QString &ordner, QString &name) const
{
    const QTreeWidgetItem *z = mListLtzDatei->topLevelItem(i);
    if (!z)
        return false;
    ordner = z->text(0);
    name = z->text(1);
    return true;
}

void Container_Datei::ListeFokus()
{
    mListLtzDatei->setFocus();
}

void Container_Datei::DateiEinsort(QString &ordner, QString &name, bool)
{
    if (name.isEmpty()) {
        EintraegeVorhanden();
        return;
    }
    ordner = OhneLaufwerk(ordner);
    name = OhneEndung(name);
    while (ZeilenAnzahl() > MaxZeilen)
        delete mListLtzDatei->takeTopLevelItem(ZeilenAnzahl() - 1);
    EinstGeaendert(true);
    for (int32_t i = 0; i < ZeilenAnzahl(); ++i) {
        QString o, n;
        Zeile(i, o, n);
        if (o.compare(ordner, Qt::CaseInsensitive) == 0 && n.compare(name, Qt::CaseInsensitive) == 0) {
            delete mListLtzDatei->takeTopLevelItem(i);
            break;
        }
    }
    mListLtzDatei->insertTopLevelItem(0, new QTreeWidgetItem(QStringList{ordner, name}));
    ZeileWaehlen(0);
    EintraegeVorhanden();
}

void Container_Datei::EintraegeVorhanden()
{
    const bool zeilen = ZeilenAnzahl() > 0;
    if (!zeilen) {
        NeuesPrj();
        if (HauptFenster)
            HauptFenster->setWindowTitle("Kein Projekt geladen");
    }
    if (ContMenu)
        for (const size_t i : {1, 2, 4})
            ContMenu->ButMenu[i]->SetEnabled(zeilen);
}

void Container_Datei::DatenAnzeigen()
{
    EintraegeVorhanden();
}

void Container_Datei::SpracheEinstellen()
{
    mGrpListe->setTitle(SprachText("Letzte Projekte", "Last Projects"));
    mListLtzDatei->headerItem()->setText(0, SprachText("Prj-Pfad", "Prj-Path"));
}

int32_t Container_Datei::Col1Width()
{
    SetCol1Width(std::clamp(mCol1Width, 25, 75));
    return mCol1Width;
}

void Container_Datei::SetCol1Width(int32_t w)
{
    mCol1Width = w;
    // The two widths add up to 101 %, as the list takes them.
    const int32_t breite = mListLtzDatei->viewport()->width();
    mListLtzDatei->setColumnWidth(0, std::max(0, breite * w / 100));
    mListLtzDatei->setColumnWidth(1, std::max(0, breite * (101 - w) / 100));
}

void Container_Datei::DictErstellen()
{
    Dict &d = DictEinst;
    d.Set("Dat_Anf", "---");
    d.Set("D_CWi", Col1Width());
    d.Set("D_IPf", PfadImport);
    d.Set("D_PPf", PfadProjekt);
    d.Set("D_MRa", Einst.MRa);
    d.Set("D_FRa", Einst.FRa);
    d.Set("D_SPo", Einst.SPo);
    d.Set("D_IAl", Einst.IAl);
    d.Set("D_ImS", ImportSicherung);
    d.Set("DL_Anz", ZeilenAnzahl() - 1);
    for (int32_t i = 0; i < ZeilenAnzahl(); ++i) {
        QString ordner, name;
        Zeile(i, ordner, name);
        d.Set("D" + QString::number(i) + "_LPf", ordner);
        d.Set("D" + QString::number(i) + "_LPj", name);
    }
    d.Set("Dat_End", "---");
}

void Container_Datei::DictAuslesen()
{
    const Dict &d = DictEinst;
    SetCol1Width(d.Int("D_CWi", 0));
    Einst.MRa = d.Int("D_MRa", 5000);
    Einst.FRa = d.Int("D_FRa", 100);
    Einst.SPo = d.Int("D_SPo", 0);
    Einst.IAl = d.Int("D_IAl", 50);
    ImportSicherung = d.Int("D_ImS", 0);
    mListLtzDatei->clear();
    // Folders and rows of the other platform's build do not fit here.
    if (EinstVonLinux)
        return;
    PfadImport = d.Value("D_IPf", QString());
    PfadProjekt = d.Value("D_PPf", PfadPrj);
    const QString alt = QStringLiteral("\\NU5\\");
    const QString neu = QStringLiteral("\\Norlu\\");
    for (QString *p : {&PfadImport, &PfadProjekt}) {
        const qsizetype i = p->indexOf(alt);
        if (i >= 0)
            p->replace(i, alt.size(), neu);
    }
    PfadProjekt = PfadMitLaufwerk(PfadProjekt);
    if (!QDir(PfadProjekt).exists()) {
        PfadProjekt = PfadPrj;
        EinstGeaendert(true);
    }
    // A damaged count cannot ask for more rows than the file holds entries.
    const int32_t n = std::min(d.Int("DL_Anz", -1), d.Count());
    for (int32_t i = 0; i <= n; ++i) {
        const QString nr = "D" + QString::number(i);
        QString ordner = d.Value(nr + "_LPf", QString());
        const QString name = d.Value(nr + "_LPj", QString());
        ordner.replace(u'/', u'\\');
        const qsizetype k = ordner.indexOf(alt);
        if (k >= 0)
            ordner.replace(k, alt.size(), neu);
        if (ordner.isEmpty() || name.isEmpty())
            continue;
#ifndef Q_OS_WIN
        // Folders hold the system's "\"; here the file is looked for with ours.
        ordner.replace(u'\\', u'/');
#endif
        const QString test = name.contains(u'.') ? name : name + PrjEndung;
        if (DateiVorhanden(PfadMitLaufwerk(ordner) + test)) {
            if (ImportSicherung != 0) {
                ImportSicherung = 0;
                EinstGeaendert(true);
                continue;
            }
            mListLtzDatei->addTopLevelItem(new QTreeWidgetItem(QStringList{ordner, name}));
        } else {
            EinstGeaendert(true);
        }
    }
}

void Container_Datei::HakenInstallieren()
{
    QPointer<Container_Datei> ich(this);
    PrjDaten.GewaehlteZeile = [ich](QString &ordner, QString &name) {
        return ich && ich->Zeile(ich->GewaehlteZeilenNr(), ordner, name);
    };
    PrjDaten.ZeileWaehlen = [ich](const QString &ordner, const QString &name) {
        if (!ich)
            return;
        for (int32_t i = 0; i < ich->ZeilenAnzahl(); ++i) {
            QString o, n;
            ich->Zeile(i, o, n);
            if (o == ordner && n == name) {
                ich->ZeileWaehlen(i);
                return;
            }
        }
    };
    EinstBlockDatei.Erstellen = [ich] {
        if (ich)
            ich->DictErstellen();
    };
    EinstBlockDatei.Auslesen = [ich] {
        if (ich)
            ich->DictAuslesen();
    };
}
