// The form, inside the clover shop, on which a player claims clover that was bought and never came. The
// claim's id stays in the save record until ApplicationListenerPanel has fetched the decision.
#pragma once

#include <vector>

#include "screens/common/ScreenPanel.h"
#include "services/support/ClaimEntries.h"

class DropDownList;
class IAPPanel;
class InputField;
class Label;

class ApplicationPanel : public ScreenPanel {
public:
    enum DDList_id { Item_0, Item_1, Item_2, Item_3, Year, Month, Day };

    static void Describe(Description<ApplicationPanel>& d);

    void OpenApplicationPanel();
    void SendApplication();
    void CloseApplicationPanel();
    // Every one but that with this id.
    void CloseAllDropDownList(int id);

private:
    IAPPanel& iapPanel() const;
    void FillDropDowns();
    void FillInForTesting();
    ClaimEntries Entries() const;
    void SetSending(bool sending);
    Routine ApplicationServerProc(ClaimEntries entries);

    Ref<Label> txt_SupportId;
    Ref<InputField> ipt_address, ipt_RecceptId, ipt_Comment;
    std::vector<Ref<DropDownList>> DDList;
};
