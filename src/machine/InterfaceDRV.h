#pragma once
// What the rest of the program may ask of a machine. All talk with the
// machine goes through the global Drv; callers never see the implementation.

#include <QString>

#include <cstdint>
#include <memory>

class ClassMotor;

class InterfaceDRV
{
public:
    virtual ~InterfaceDRV() = default;

    virtual bool Pos(int32_t x, int32_t y, int32_t z, int32_t art, bool ohneWarten) = 0;
    virtual bool Referenzfahrt(int32_t typ) = 0;
    virtual void Empfangen() = 0;
    virtual void VerbindungTesten() = 0;
    virtual bool Init() = 0;
    virtual bool FrsMotor(const ClassMotor *motor) = 0;
    // The number of the motor whose data the controller took last, -1 when
    // none since the connection was made (a tool change sends its motor too).
    virtual int32_t GesendeterMotor() const { return -1; }
    virtual bool SendenWarte(const QString &text, int32_t timeoutMs, bool unbenutzt) = 0;
    // Writes one command line without waiting; its acknowledgement is counted like any other.
    virtual bool SendenOhneWarten(const QString &text) = 0;
    // The replies still outstanding will not come (an idle controller left
    // them out): later replies answer later lines.
    virtual void AntwortenAbschreiben() {}
    virtual bool Kuehlung(int32_t n) = 0;
    virtual bool WkzKorrektur() = 0;
    virtual void Vorschub(int32_t xy, int32_t z) = 0;
    virtual bool WarteBisMaschSteht() = 0;
    virtual bool ConfigUpload(int32_t n) = 0;
    virtual bool ParkenStart() = 0;
    virtual bool ParkenGanzAbbrechen() = 0;
    virtual bool ParkenWeiter() = 0;
    virtual bool Drehzahl(int32_t prozent, int32_t unbenutzt) = 0;
    virtual void StatusAnzeigen(const QString &text) = 0;
    virtual bool Ausgaenge(int32_t nr, int32_t zustand) = 0;
    virtual void VorschubOverride(int32_t schritt) = 0;
    virtual void DrehzahlOverride(int32_t schritt) = 0;
    virtual void MaschTicker() = 0;
    virtual void Trennen() = 0;
};

// The driver; absent when the start-up machine has no serial controller and
// after a new machine was created. Test it for presence before every use:
// without a driver, machine actions are refused.
inline std::shared_ptr<InterfaceDRV> Drv;
