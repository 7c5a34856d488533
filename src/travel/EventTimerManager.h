// Runs the timed events over the time that passed between two loads. Its whole state is the save record's two
// lists: evtList_timer, of events that wait to start, and evtList_active, of those that have started. Both
// are sorted by their spans, which count seconds from the current load. Nothing here saves the record.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "data/save/EventTimerFormat.h"
#include "platform/scene/Component.h"

class EventTimerManager : public Component {
public:
    using Events = std::vector<EventTimerFormat>;

    // The span of an active event that waits to be handled.
    static constexpr int Waiting = std::numeric_limits<int>::max();

    // An event takes the lowest free id of the list that it enters. One that is overdue starts at once.
    static void TimerAdd(EventTimerFormat addEvt);
    static void ActiveAdd(EventTimerFormat addEvt);

    // Counts the events of one type down, or all of them, starts those that are due and ends those that are
    // over.
    static void Proc(int addTimer, TimerEvent::Type proc_evtType = TimerEvent::Type::NONE);

    // Queries hand out copies; a search gives a position in the list, or -1.
    static Events get_TimerList();
    static Events get_ActiveList();
    static Events get_TimerEvtList_forType(TimerEvent::Type evtType);
    static Events get_ActEvtList_forType(TimerEvent::Type evtType);
    static EventTimerFormat get_TimerEvt(int index);
    static EventTimerFormat get_ActEvt(int index);
    static std::optional<EventTimerFormat> get_ActEvt_forId(int id);
    static int count_TimerEvt();
    static int count_ActEvt();
    static int search_TimerEvtIndex_forId(int id);
    static int search_ActEvtIndex_forId(int id);
    static int search_TimerEvtIndex_forType(TimerEvent::Type type);
    static int search_ActEvtIndex_forType(TimerEvent::Type type);
    static int search_TimerEvtIndex_forType_andId(TimerEvent::Type type, int type_evtId);

    // False when no event has the id.
    static bool delete_ActEvt_forId(int delId);
    static bool set_ActEvt_forId(int cngId, std::vector<int> cng_evtValue);
    static bool set_TimerEvt_forId(int cngId, std::vector<int> cng_evtValue);
    static void delete_Act_Timer_EvtList_forType(TimerEvent::Type evtType);
    // -1 leaves a time as it is. The list is not sorted again.
    static void SetTime_TimerEvt(TimerEvent::Type set_evtType, int timeSpanSec, int activeTime);
    static void ResetEvent();

private:
    static void ActiveMath(TimerEvent::Type proc_evtType);
};
