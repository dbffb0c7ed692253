/*
 * Tests the import settings on the file panel through real key and mouse events: number fields,
 * focus keys, start position, direction icons, target folder and import start. Number fields write
 * to Einst when they lose focus, mark the settings as changed and are shown again from the stored
 * value. The fixture shows and activates the panel, since focus only moves within the active
 * window. The import test checks that the settings file holds the safeguard while files import and
 * loses it afterwards.
 */
#include "DateiPanelFixture.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdIcon.h"
#include "drawing/Container_Zeich.h"
#include "storage/Einstellungen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

class ImportFelderTest : public DateiPanelTest
{
protected:
    // Activation is needed, or setFocus and clearFocus never raise the events the fields act on.
    void SetUp() override
    {
        DateiPanelTest::SetUp();
        panel->show();
        panel->activateWindow();
        QApplication::setActiveWindow(panel.get());
        // Fills the fields from Einst before each test.
        panel->DatenAnzeigen();
    }
    // Types into the field as the user does, then leaves it.
    static void Tippen(QLineEdit *feld, const QString &text)
    {
        feld->setFocus();
        QTest::keyClicks(feld, text);
        feld->clearFocus();
    }
};

TEST_F(ImportFelderTest, ZahlenfelderNehmenDieEingabe)
{
    Einst.FRa = 100;
    Einst.MRa = 5000;
    panel->DatenAnzeigen();
    EinstGeaendert(false);

    // "+" replaces the text and starts a relative entry.
    panel->TextCfgFangRadius()->setFocus();
    // FokusAktiv stays true while a number field has focus.
    EXPECT_TRUE(FokusAktiv);
    QTest::keyClicks(panel->TextCfgFangRadius(), "+");
    EXPECT_EQ(panel->TextCfgFangRadius()->text(), "+");
    // "+0.05" is added to 0.10, giving 0.15; it is stored as 150 and shown as ".15".
    QTest::keyClicks(panel->TextCfgFangRadius(), "0.05");
    panel->TextCfgFangRadius()->clearFocus();
    EXPECT_FALSE(FokusAktiv);
    EXPECT_EQ(Einst.FRa, 150);
    EXPECT_EQ(panel->TextCfgFangRadius()->text(), ".15");
    EXPECT_TRUE(EinstGeaendert());

    panel->TextCfgMatRand()->selectAll();
    // Typed -8 is stored as -3000.
    Tippen(panel->TextCfgMatRand(), "-8");
    EXPECT_EQ(Einst.MRa, -3000);

    // The stored value typed again leaves the text as typed.
    panel->TextCfgFangRadius()->selectAll();
    Tippen(panel->TextCfgFangRadius(), "0.150");
    EXPECT_EQ(panel->TextCfgFangRadius()->text(), "0.150");

    panel->TextCfgImpAufl()->selectAll();
    // Typed 9 is stored as 500 and shown as ".50".
    Tippen(panel->TextCfgImpAufl(), "9");
    EXPECT_EQ(Einst.IAl, 500);
    EXPECT_EQ(panel->TextCfgImpAufl()->text(), ".50");
}

TEST_F(ImportFelderTest, TastenZwischenDenFeldern)
{
    QLineEdit *rand = panel->TextCfgMatRand(), *fang = panel->TextCfgFangRadius(), *aufl = panel->TextCfgImpAufl();
    aufl->setFocus();
    // Return and Down move to the next field and Up to the one before, wrapping from the last
    // field to the first; Tab keeps focus in the field.
    QTest::keyClick(aufl, Qt::Key_Return);
    EXPECT_TRUE(rand->hasFocus());
    QTest::keyClick(rand, Qt::Key_Up);
    EXPECT_TRUE(aufl->hasFocus());
    QTest::keyClick(aufl, Qt::Key_Down);
    EXPECT_TRUE(rand->hasFocus());
    QTest::keyClick(rand, Qt::Key_Tab);
    EXPECT_TRUE(rand->hasFocus());

    // Escape takes the entry as leaving does, and shows every field again.
    Einst.MRa = 5000;
    rand->selectAll();
    QTest::keyClicks(rand, "2");
    fang->setText("gar nichts");
    // Escape stores the 2 as 2000 and shows fang from Einst again, undoing the stray text.
    QTest::keyClick(rand, Qt::Key_Escape);
    EXPECT_FALSE(rand->hasFocus());
    EXPECT_EQ(Einst.MRa, 2000);
    EXPECT_EQ(fang->text(), ".10");
}

TEST_F(ImportFelderTest, StartpositionUndRichtung)
{
    // Shown by the display: not the user's choice.
    Einst.SPo = 6;
    panel->DatenAnzeigen();
    EXPECT_TRUE(panel->OptStartPos(6)->isChecked());
    EinstGeaendert(false);
    Einst.SPo = 2;
    panel->DatenAnzeigen();
    EXPECT_TRUE(panel->OptStartPos(2)->isChecked());
    EXPECT_FALSE(EinstGeaendert());

    QTest::mouseClick(panel->OptStartPos(4), Qt::LeftButton);
    EXPECT_EQ(Einst.SPo, 4);
    EXPECT_TRUE(EinstGeaendert());
    // Fixed places in the panel's layout; a layout change shows up here.
    EXPECT_EQ(panel->OptStartPos(3)->mapTo(panel.get(), QPoint()), QPoint(555, 216));

    // The left icon is direction 1; no focus needed.
    EinstGeaendert(false);
    ClassCanvas *links = panel->CIcoVorgRichtung(1);
    EXPECT_EQ(links->mapTo(panel.get(), QPoint()), QPoint(500, 273));
    QTest::mouseClick(links, Qt::LeftButton);
    EXPECT_EQ(Einst.VRi, 1);
    EXPECT_EQ(panel->IcoVorgRichtung[1]->Mark(), 1);
    EXPECT_EQ(panel->IcoVorgRichtung[0]->Mark(), 0);
    EXPECT_TRUE(EinstGeaendert());
}

TEST_F(ImportFelderTest, ZielPfad)
{
    Skript().OrdnerAntworten << tmp.filePath("Ziel");
    panel->CButZielPfad_MouseUp();
    EXPECT_EQ(PfadProjekt, tmp.filePath("Ziel") + "/");
    EXPECT_EQ(panel->TextImpPrjPfad()->text(), PfadProjekt);
    // The folder dialog starts at PfadPrj and has no filter.
    EXPECT_EQ(Skript().DateiDialoge.last(), (QStringList{"Ordner", "Ziel-Pfad für importierte Dateien", PfadPrj, ""}));
    panel->CButZielPfad_MouseUp(); // cancelled
    EXPECT_EQ(PfadProjekt, tmp.filePath("Ziel") + "/");
}

TEST_F(ImportFelderTest, ImportStart)
{
    const QString einst = PfadDat + "Einstellungen.dat";
    // Cancelled: the settings are written all the same, without the safeguard.
    PfadImport.clear();
    panel->CButImportieren_MouseUp();
    EXPECT_EQ(Skript().DateiDialoge.last(),
              (QStringList{"Oeffnen", "Importieren", PfadEltern + "Import/",
                           "Import-Dateien (*.DXF *.dxf *.PLT *.plt *.NU4 *.nu4)"}));
    EXPECT_TRUE(DateiLesen(einst).contains("D_ImS:0"));

    // Two files from another folder: the settings hold the safeguard while they import.
    QStringList importiert;
    QList<QByteArray> gespeichert;
    // Records each imported path and the settings file as it stands during that import, then
    // enters a project named after the file.
    DateiImport = [&](const QString &pfad) {
        importiert << pfad;
        gespeichert << DateiLesen(einst);
        QString o = PfadProjekt, n = QFileInfo(pfad).completeBaseName();
        Projekt(PfadProjekt + n + ".Norlu", n);
        panel->DateiEinsort(o, n, false);
        return true;
    };
    const QString a = tmp.filePath("Zeichnungen/a.dxf"), b = tmp.filePath("Zeichnungen/b.plt");
    Skript().DateiAntworten << QStringList{a, b};
    panel->CButImportieren_MouseUp();
    EXPECT_EQ(importiert, (QStringList{a, b}));
    ASSERT_EQ(gespeichert.size(), 2);
    // During the import the settings hold the safeguard and the import folder; afterwards the
    // safeguard reads 0 again.
    EXPECT_TRUE(gespeichert[0].contains("D_ImS:1"));
    EXPECT_TRUE(gespeichert[0].contains("D_IPf:" + tmp.filePath("Zeichnungen/").toUtf8()));
    EXPECT_TRUE(DateiLesen(einst).contains("D_ImS:0"));
    EXPECT_EQ(panel->ImportSicherung, 0);
    EXPECT_EQ(panel->TextImpPfad()->text(), tmp.filePath("Zeichnungen/"));
    EXPECT_EQ(panel->GewaehlteZeilenNr(), 0);
    EXPECT_EQ(Geladen(), "b");
    EXPECT_TRUE(panel->CanvVorschau()->isVisible());
    EXPECT_FALSE(panel->LabAugenblick()->isVisible());
}

} // namespace
