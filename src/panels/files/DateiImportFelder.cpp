// The file panel's import group: the import settings, the target folder and
// the import start, and the display of the settings.

#include "panels/files/Container_Datei.h"

#include "app/Pfade.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/ZahlText.h"
#include "drawing/CanvasMalen.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/Vorschau.h"
#include "import/DateiImportieren.h"
#include "model/project/ClassPrj.h"
#include "panels/edit/Container_Kontur.h"
#include "panels/files/DateiForm.h"
#include "panels/files/ImportWerte.h"
#include "platform/Dialoge.h"
#include "storage/DictDatei.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"
#include "storage/Geaendert.h"
#include "storage/PrjDatei.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The radio buttons of the start position, a ring anticlockwise from the lower left.
constexpr QPoint StartPosPlatz[8] = {{505, 241}, {530, 241}, {555, 241}, {555, 216},
                                     {555, 191}, {530, 191}, {505, 191}, {505, 216}};

} // namespace

// Builds the import group. Each control gets the group box or the start-position canvas as its
// parent but is placed by the panel's coordinates through FormSetzen.
void Container_Datei::ImportFormErzeugen()
{
    QWidget *p = this;
    mGrp[2] = FormSetzen(new QGroupBox("Import", p), p, "Grp2", 410, 10, 295, 305);
    QGroupBox *g = mGrp[2];
    mCButZielPfad = FormCanvas(g, p, "CButZielPfad", 415, 29, 75, 22);
    mTextImpPrjPfad = FormFeld(g, p, "TextImpPrjPfad", 500, 29, 200, true);
    mCButImportieren = FormCanvas(g, p, "CButImportieren", 415, 61, 75, 22);
    mTextImpPfad = FormFeld(g, p, "TextImpPfad", 500, 61, 200, true);
    mLabCap[2] = FormLabel(g, p, "LabCap2", "Ränder", 415, 93, 75, 20, Qt::AlignRight);
    mTextCfgMatRand = FormFeld(g, p, "TextCfgMatRand", 500, 93, 50, false);
    mLabel1[1] = FormLabel(g, p, "Label11", "mm", 565, 93, 29, 20, Qt::AlignLeft);
    mLabCap[3] = FormLabel(g, p, "LabCap3", "Fang-Radius", 415, 123, 75, 20, Qt::AlignRight);
    mTextCfgFangRadius = FormFeld(g, p, "TextCfgFangRadius", 500, 123, 50, false);
    mLabel1[0] = FormLabel(g, p, "Label10", "mm (0.01 - 0.20)", 565, 123, 100, 20, Qt::AlignLeft);
    mLabCap[4] = FormLabel(g, p, "LabCap4", "Auflösung", 415, 155, 75, 20, Qt::AlignRight);
    mTextCfgImpAufl = FormFeld(g, p, "TextCfgImpAufl", 500, 153, 50, false);
    mLabel1[2] = FormLabel(g, p, "Label12", "mm (0.01 - 0.50)", 565, 153, 100, 20, Qt::AlignLeft);
    mLabCap[0] = FormLabel(g, p, "LabCap0", "Bevorzugte StartPos.", 415, 186, 75, 32, Qt::AlignRight);
    mLabCap[0]->setWordWrap(true);
    mCanvStartPunkt = FormCanvas(g, p, "CanvStartPunkt", 500, 186, 76, 80);
    mCanvStartPunkt->Paint = [this](Grafik &gr) { CanvTextZeichnen(mCanvStartPunkt, gr); };
    mStartPosGruppe = new QButtonGroup(this);
    // Button id i is the index into StartPosPlatz, so Einst.SPo (0..7) picks the button directly.
    for (int32_t i = 0; i < 8; ++i) {
        auto *o = FormSetzen(new QRadioButton(mCanvStartPunkt), p, "OptStartPos", StartPosPlatz[i].x(),
                        StartPosPlatz[i].y(), 17, 20);
        o->installEventFilter(this);
        mStartPosGruppe->addButton(o, i);
        mOptStartPos[static_cast<size_t>(i)] = o;
        // toggled fires for the button losing the mark and for the one gaining it; only the
        // gaining one reports, so one change gives one call.
        connect(o, &QRadioButton::toggled, this, [this, i](bool an) {
            if (an)
                OptStartPos_ValueChanged(i);
        });
    }
    // Keeps one button always checked; DatenAnzeigen later checks the one stored in Einst.SPo.
    mOptStartPos[0]->setChecked(true);
    mLabCap[1] = FormLabel(g, p, "LabCap1", "Fräs-Richtung", 415, 276, 75, 20, Qt::AlignRight);
    // Left the icon of index 1, right that of index 0.
    mCIcoVorgRichtung[1] = FormCanvas(g, p, "CIcoVorgRichtung1", 500, 273, 32, 28);
    mCIcoVorgRichtung[0] = FormCanvas(g, p, "CIcoVorgRichtung0", 537, 273, 32, 28);
    // Icon ids are 27 + i, so index 1 gets 28 and index 0 gets 27. Hovering marks an icon,
    // pressing clears the focus and reports the press as handled, and releasing chooses direction
    // i.
    for (int32_t i : {1, 0}) {
        ClassCanvas *c = mCIcoVorgRichtung[static_cast<size_t>(i)];
        auto &ico = IcoVorgRichtung[static_cast<size_t>(i)];
        ico = std::make_unique<ClassStdIcon>(c, this, 27 + i, -1);
        ClassStdIcon *ip = ico.get();
        c->MouseEnter = [ip] { ip->SetMouseOver(true); };
        c->MouseExit = [ip] { ip->SetMouseOver(false); };
        c->MouseDown = [](int32_t, int32_t) {
            FokusLoeschen();
            return true;
        };
        c->MouseUp = [this, i](int32_t, int32_t) { CIcoVorgRichtung_MouseUp(i); };
    }
    mChkDrehenErlaubt = FormSetzen(new QCheckBox("Drehen erlauben", g), p, "ChkDrehenErlaubt", 585, 273, 115, 20);
    mChkDrehenErlaubt->setVisible(false);
    // Stores the choice only while FokusAktiv is set, so a setChecked from the display does not
    // write Einst.DrE.
    connect(mChkDrehenErlaubt, &QCheckBox::toggled, this, [](bool an) {
        if (FokusAktiv)
            Einst.DrE = an;
    });
    mLabCap[7] = FormLabel(g, p, "LabCap7", "Nur off. Pfade", 605, 288, 98, 20, Qt::AlignLeft);
    mLabCap[7]->setVisible(false);
    for (QLineEdit *f : {mTextCfgMatRand, mTextCfgFangRadius, mTextCfgImpAufl})
        f->installEventFilter(this);

    // Folder choice and import start are canvas buttons whose release calls the handlers below.
    ButZielPfad = std::make_unique<ClassStdButton>(mCButZielPfad, this);
    StdButtonVerbinden(*ButZielPfad, [this] { CButZielPfad_MouseUp(); });
    ButImportieren = std::make_unique<ClassStdButton>(mCButImportieren, this);
    ButImportieren->SetCaption("Import");
    StdButtonVerbinden(*ButImportieren, [this] { CButImportieren_MouseUp(); });
}

// Shows the globals in the controls. Selecting the stored start button while FokusAktiv is clear
// is not taken as a user choice.
void Container_Datei::DatenAnzeigen()
{
    mTextImpPfad->setText(PfadImport);
    mTextImpPrjPfad->setText(PfadProjekt);
    mTextCfgMatRand->setText(MmText2(Einst.MRa));
    mTextCfgFangRadius->setText(MmText2(Einst.FRa));
    mTextCfgImpAufl->setText(MmText2(Einst.IAl));
    SetIndexButRichtung(Einst.VRi);
    // When Einst.SPo gives no button, the button checked before stays checked.
    if (QRadioButton *o = OptStartPos(Einst.SPo))
        o->setChecked(true);
    // The contour page was made before the settings were read.
    if (ContKontur)
        ContKontur->DatenAnzeigen();
    // Refreshes the project buttons; an empty list also leaves the panel with no project loaded.
    EintraegeVorhanden();
}

// Marks the icon whose index is i and unmarks the other; an i outside 0..1 leaves both unmarked.
void Container_Datei::SetIndexButRichtung(int32_t i)
{
    for (int32_t k = 0; k < 2; ++k)
        IcoVorgRichtung[static_cast<size_t>(k)]->SetMark(k == i ? 1 : 0);
}

// Returns true when the key is used up here. "+" or "-" replaces the whole text with the sign and
// puts the cursor after it. Return, Enter and Down move to the next field in the ring, and Up
// moves to the one before: from TextCfgMatRand (0), Up goes to (0 + 2) % 3 = 2, TextCfgImpAufl.
// These moves return false, so the key still passes on.
bool Container_Datei::TextCfg_KeyDown(QLineEdit *feld, int taste, const QString &text)
{
    // The ring follows the fields from top to bottom (y 93, 123, 153).
    const std::array<QLineEdit *, 3> ring{mTextCfgMatRand, mTextCfgFangRadius, mTextCfgImpAufl};
    const auto it = std::find(ring.begin(), ring.end(), feld);
    if (it == ring.end())
        return false;
    const size_t i = static_cast<size_t>(it - ring.begin());
    if (text == "+" || text == "-") {
        feld->setText(text);
        feld->setCursorPosition(1);
        return true;
    }
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down) {
        ring[(i + 1) % 3]->setFocus();
        return false;
    }
    if (taste == Qt::Key_Up) {
        ring[(i + 2) % 3]->setFocus();
        return false;
    }
    // Clears the focus and then shows the stored values again in all fields.
    if (taste == Qt::Key_Escape) {
        FokusLoeschen();
        DatenAnzeigen();
        return true;
    }
    // The Tab key stays in the field.
    return taste == Qt::Key_Tab || taste == Qt::Key_Backtab;
}

namespace {

// Takes a field's text into a setting. When ImportWertNeu gives no value, the setting stays and
// nothing is redisplayed. min and max are handed on; here the margin gets none, the snap radius
// 10..200 and the resolution 10..500.
void Uebernehmen(QLineEdit *feld, int32_t &wert, std::optional<int32_t> min, std::optional<int32_t> max)
{
    // Cleared first, so that the redisplay's setChecked and setText are not taken as user input.
    FokusAktiv = false;
    const std::optional<int32_t> neu = ImportWertNeu(wert, feld->text(), min, max);
    if (!neu)
        return;
    wert = *neu;
    if (ContDatei)
        ContDatei->DatenAnzeigen();
    EinstGeaendert(true);
}

} // namespace

void Container_Datei::TextCfgMatRand_FocusLost()
{
    Uebernehmen(mTextCfgMatRand, Einst.MRa, std::nullopt, std::nullopt);
}

void Container_Datei::TextCfgFangRadius_FocusLost()
{
    mTextCfgFangRadius->deselect();
    Uebernehmen(mTextCfgFangRadius, Einst.FRa, 10, 200);
}

void Container_Datei::TextCfgImpAufl_FocusLost()
{
    mTextCfgImpAufl->deselect();
    Uebernehmen(mTextCfgImpAufl, Einst.IAl, 10, 500);
}

void Container_Datei::OptStartPos_ValueChanged(int32_t i)
{
    // A button the display selected is not the user's choice.
    if (!FokusAktiv)
        return;
    Einst.SPo = i;
    EinstGeaendert(true);
}

void Container_Datei::CIcoVorgRichtung_MouseUp(int32_t i)
{
    SetIndexButRichtung(i);
    Einst.VRi = i;
    EinstGeaendert(true);
}

// The dialog opens on the project folder with its drive. A cancel returns an empty folder and
// changes nothing, but the fields are shown again either way.
void Container_Datei::CButZielPfad_MouseUp()
{
    FokusLoeschen();
    const QString ordner = Dialoge().OrdnerWaehlen("Ziel-Pfad für importierte Dateien", PfadMitLaufwerk(PfadProjekt));
    if (!ordner.isEmpty()) {
        PfadProjekt = MitTrenner(ordner);
        EinstGeaendert(true);
    }
    DatenAnzeigen();
}

// Saves the open project, clears the preview and asks for files. A cancel still keeps the default
// import folder in PfadImport, clears the safeguard and saves the settings.
void Container_Datei::CButImportieren_MouseUp()
{
    if (AktPrj)
        PrjSpeichern(false);
    mCanvVorschau->SetBackdrop(nullptr);
    mCanvVorschau->update();
    const QString vorher = PfadImport;
    if (PfadImport.isEmpty())
        PfadImport = PfadEltern + "Import/";
    const QStringList dateien =
        Dialoge().DateienOeffnen("Importieren", PfadMitLaufwerk(PfadImport),
                                 "Import-Dateien (*.DXF *.dxf *.PLT *.plt *.NU4 *.nu4)", true);
    if (dateien.isEmpty()) {
        ImportSicherung = 0;
        EinstellungenSpeichern(true);
        return;
    }
    // Augenblick(true) and Augenblick(false) bracket the whole import.
    Augenblick(true, QString());
    // Written with the settings while the import runs: at the next start the
    // project of an import that was cut off is not taken for a finished one.
    ImportSicherung = 1;
    // The folder of the first chosen file becomes the import folder; the settings are saved here
    // only when that folder changed.
    PfadImport = MitTrenner(QFileInfo(dateien.first()).absolutePath());
    if (PfadImport != vorher)
        EinstellungenSpeichern(true);
    mTextImpPfad->setText(PfadImport);
    // Files are imported in the dialog's order, through the DateiImport hook when one is set.
    for (const QString &d : dateien) {
        if (DateiImport)
            DateiImport(d);
        else
            DateiImportieren(d);
    }
    // The top row is selected and its project loaded and drawn.
    EintraegeVorhanden();
    ZeileWaehlen(0);
    PrjLaden();
    VorschauZeichnen();
    Augenblick(false, QString());
    // The import has finished, so the safeguard is cleared and written.
    ImportSicherung = 0;
    EinstellungenSpeichern(true);
}
