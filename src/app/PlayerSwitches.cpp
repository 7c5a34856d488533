// The build switches of the game as players get it.
#include "data/master/Define.h"

namespace Define {

const bool STOP_DEBUGLOG = true;
const char* const BUILD = "";
const float BUILD_NUM = 0;
const bool STOP_DEBUG_WINDOW = true;
const bool SHORT_DEBUGLOG = true;
const bool AD_TEST = false;
const bool SHOW_PICTURE_DATE = false;
const bool SHOW_PICTURE_NAME = false;
const bool DEBUG_SERVER = false;
const bool SEND_ANALYTICS = true;

}  // namespace Define
