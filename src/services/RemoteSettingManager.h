// Works out from the remote settings and the server's date which promotions and which seasonal event are on
// today. The running game goes by LocalEventManager instead; this one acts only when WaitSync is run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/master/Enums.h"
#include "platform/scene/Component.h"
#include "services/ServerDate.h"

class RemoteSettingManager : public Component, public ServerDate {
public:
    using Texts = std::vector<std::string>;
    using Days = std::vector<DateTime>;

    void Set_RemoteData();
    Routine WaitSync();
    // Also posts the campaign mail and unlocks the promotions' packages. The caller saves.
    void ConvertSyncData();
    void ShowRemoteSettingsData() const {}

    DateTime Get_ServerTime() const { return serverTime; }
    bool Get_SyncOk() const { return isSyncOK; }
    bool Get_Promo_Enable() const;
    std::vector<int> Get_Promo_ActiveList() const { return promo_activeIds.value_or(std::vector<int>()); }
    // Throws std::out_of_range for an id that no promotion has.
    DateTime Get_PromoTerm_End_promoId(int promoId) const;
    Remote::Evt Get_ActiveRemoteEvt() const { return activeEvt; }

    // As of the last conversion. The earliest date stands for none.
    std::vector<int> Get_PromoIDList_All() const { return promo_ids; }
    Days Get_PromoTerm_StartList_All() const { return promo_start.days; }
    Days Get_PromoTerm_EndList_All() const { return promo_end.days; }
    Days Get_EvtTerm_StartList_All() const { return evt_start.days; }
    Days Get_EvtTerm_EndList_All() const { return evt_end.days; }
    Remote::Evt Get_Evt_Code_Raw() const { return evt; }

    // As the service gave them.
    std::vector<int> Get_PromoIDList_All_Raw() const { return promo_id; }
    Texts Get_PromoTerm_StartList_All_Raw() const { return promo_start.raw; }
    Texts Get_PromoTerm_EndList_All_Raw() const { return promo_end.raw; }
    Texts Get_EvtTerm_StartList_All_Raw() const { return evt_start.raw; }
    Texts Get_EvtTerm_EndList_All_Raw() const { return evt_end.raw; }

private:
    // The first or the last day of each slot.
    struct Dates {
        void Read(std::string_view key, int slots);
        void Convert(std::string_view field);

        Texts raw;
        Days days;
    };

    void OnCreate() override;
    void OnStart() override;
    void HandleRemoteUpdate();
    void RemoteSettingsUpdateCompleted(bool wasUpdatedFromServer, bool settingsChanged, int serverRespons);
    bool IsOn(const Dates& start, const Dates& end, std::size_t slot) const;
    void FindActiveEvent();
    void FindActivePromotions();

    std::vector<int> promo_id, promo_ids;
    Dates promo_start, promo_end, evt_start, evt_end;
    std::string evt_code;
    Remote::Evt evt = Remote::Evt::NONE;
    Remote::Evt activeEvt = Remote::Evt::NONE;
    std::optional<std::vector<int>> promo_activeIds;
    bool isSyncOK = false;
};
