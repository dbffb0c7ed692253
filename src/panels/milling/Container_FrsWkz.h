#pragma once
// The tool step: page 1 of the milling page while a run waits at a tool
// change. Shows the new tool, moves to the tool-change position, takes the
// tool length correction typed or measured, and starts or aborts the run.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class QGroupBox;
class QLabel;
class QLineEdit;
struct StartPauseWeiterWerte;

class Container_FrsWkz : public QWidget
{
    Q_OBJECT
public:
    explicit Container_FrsWkz(QWidget *parent = nullptr);
    ~Container_FrsWkz() override;

    QLabel *LabCap(int32_t i) const;
    QGroupBox *Grp() const { return mGrp; }
    QLineEdit *TextWkzKor() const { return mTextWkzKor; }
    ClassCanvas *CButWkzKorEingabe() const { return mCButWkzKorEingabe; }
    ClassCanvas *CButWkzKorMachen() const { return mCButWkzKorMachen; }
    QLabel *LabWkzDrehz() const { return mLabWkzDrehz; }
    QLabel *LabWkzDurchm() const { return mLabWkzDurchm; }
    QLabel *LabWkzName(int32_t i) const;
    ClassCanvas *CButWkzWechselPos() const { return mCButWkzWechselPos; }
    ClassCanvas *CButWkzStart() const { return mCButWkzStart; }
    ClassCanvas *CButWkzAbbruch() const { return mCButWkzAbbruch; }
    ClassCanvas *CInfoWkzStart() const { return mCInfoWkzStart; }

    std::unique_ptr<ClassStdButton> ButWkzKorEingabe;
    std::unique_ptr<ClassStdButton> ButWkzKorMachen;
    std::unique_ptr<ClassStdButton> ButWkzStart;
    std::unique_ptr<ClassStdButton> ButWkzWechselPos;
    std::unique_ptr<ClassStdButton> ButWkzAbbruch;
    std::unique_ptr<ClassStdButton> InfoWkzStart;

    void DatenAnzeigen();
    void SpracheEinstellen();
    void Event_Opening();
    void HakenInstallieren();
    void StartPauseWeiter(const StartPauseWeiterWerte &w);

    void CButWkzWechselPos_MouseUp();
    void CButWkzStart_MouseUp();
    void CButWkzAbbruch_MouseUp();
    void CButWkzKorEingabe_MouseUp();
    void CButWkzKorMachen_MouseUp();
    void TextWkzKor_FocusLost();
    bool TextWkzKor_KeyDown(int key, const QString &text);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // After a new correction: applied, shown, saved, checked.
    void KorrekturUebernehmen(int32_t wert);

    std::array<QLabel *, 7> mLabCap{};
    QGroupBox *mGrp = nullptr;
    QLineEdit *mTextWkzKor = nullptr;
    ClassCanvas *mCButWkzKorEingabe = nullptr;
    ClassCanvas *mCButWkzKorMachen = nullptr;
    QGroupBox *mGrpWkz = nullptr;
    QLabel *mLabWkzDrehz = nullptr;
    QLabel *mLabWkzDurchm = nullptr;
    std::array<QLabel *, 2> mLabWkzName{};
    ClassCanvas *mCButWkzWechselPos = nullptr;
    ClassCanvas *mCButWkzStart = nullptr;
    ClassCanvas *mCButWkzAbbruch = nullptr;
    ClassCanvas *mCInfoWkzStart = nullptr;
    // An entry is open from the entry button until the field loses the focus;
    // only then, and only with a changed text, a value is taken.
    bool mEingabeOffen = false;
    QString mGezeigt;
};

inline QPointer<Container_FrsWkz> ContFrsWkz;
