#pragma once

#include "TCoreObj.h"
#include "TSingleton.h"

// The program's protocol sink. The PC link writes its event lines through
// ProtZeile of the one instance; lines are discarded (or go to the logging
// category "brisko.prot" when that is switched on), never to a file.
class TProtObj
    : public TCoreObj
    , public TSingleton<TProtObj>
{
    Q_OBJECT
public:
    static constexpr const char kDienstName[] = "TProtObj";
    explicit TProtObj(QObject *parent = nullptr);
    ~TProtObj() override;

    // Passes one line to ProtZeile of this instance.
    void ProtFile(const QString &s, bool erzwingen = false);
};

// The one instance of the program.
inline TProtObj &oProt()
{
    return TProtObj::dienst();
}
