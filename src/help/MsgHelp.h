#pragma once
// The help window: one illustrated page at a time. A control's drop handler
// asks for the page of its help code; the window takes the page's size,
// centres itself over the main window, shows without waiting and draws the
// page through the shared sketch in the current language. Only "OK" hides it.
//
// The pages are drawing programs: each builder is a list of steps run through
// the sketch (MsgHelpSeiten*.cpp).

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class ClassCanvas;
class ClassStdButton;
struct HilfeSchritt;

class MsgHelp : public QDialog
{
    Q_OBJECT
public:
    explicit MsgHelp(QWidget *parent = nullptr);
    ~MsgHelp() override;

    // Shows the page of a help code. A code without a page changes nothing;
    // 13 and 30 only hand the current picture to the canvas again.
    void Help(int32_t code);
    // MausKlick and MausStrg in the current language.
    void SpracheEinstellen();

    // Sketch texts the pages place: a dark-grey mouse pointer whose tip is
    // the start point (afterwards the start point is the shaft's end), and
    // the centred words for a click and for the Control key.
    QString MausPfeil;
    QString MausKlick;
    QString MausStrg;

    ClassCanvas *CanvHelp = nullptr; // the page picture
    ClassCanvas *CButOk = nullptr;
    std::unique_ptr<ClassStdButton> ButOk;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    // Content w x (h + 30), centred over the main window; a fresh white sketch
    // of the canvas's size; shown.
    void Init(int32_t w, int32_t h);
    void Ausfuehren(const std::vector<HilfeSchritt> &schritte);

    // Machining-data fields.
    void S_EingabeFeld();
    void S_Tiefe();
    void S_EilTiefe();
    void S_Schlicht();
    void S_GanzSchl();
    void S_WkzEing();
    // Pockets and post-processing.
    void S_Tasche();
    void S_TascheEinzeln(int32_t art);
    void S_NachBearb();
    // Contour ends, corners, milling position, perforation.
    void S_Buendig(int32_t versatz);
    void S_EckAussen();
    void S_EckInnen();
    void S_FrsPos();
    void S_Perfor();
    // Tools, project, material.
    void S_WkzTyp();
    void S_WkzKor();
    void S_PrjZentr();
    void S_PrjSpieg();
    void S_Material();
    // Drawing functions.
    void S_LinTeilen();
    void S_ZeichLin();
    void S_Verbind();
    void S_SchiebEndp();
    void S_SchiebPfad();
    void S_LoeschEndp();
    // Milling order.
    void S_SortVorWeit();
    void S_SortAnfEnd(int32_t ohneEnde);
    void S_SortVorNachPf();
    void S_SortBelieb();
    void S_SortWkzBer();
    // Texts.
    void S_Text();
    void S_TextFrsPos();
    void S_TextHotSpot();
    void S_TextWkzDat(int32_t y);
    void S_TextSortWkz();
    // Groups, data copy, material sheet.
    void S_Gruppe();
    void S_GrpSpez();
    void S_DatKopie();
    void S_NutzenMat();
};

// The one help window, made on first access. A window the system closed is
// gone; the next access makes a new one.
MsgHelp *MsgHelpFenster();
// Destroys the help window (program end, tests).
void MsgHelpEntfernen();
