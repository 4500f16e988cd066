// Progress of the editor's loading steps. The loading window implements it; the interlock
// library scan reports through it, so the model never sees a widget.
#pragma once

class ILoadProgress {
public:
    virtual ~ILoadProgress() = default;
    // Step 1 to 5; the count is used by step 5 only (definitions loaded so far).
    virtual void AffEtapeChargement(unsigned char etape, short nombre) = 0;
};
