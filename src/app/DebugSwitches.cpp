// The build switches of the debug program.
#include "data/master/Define.h"

namespace Define {

const bool STOP_DEBUGLOG = false;
const char* const BUILD = "debug";
const float BUILD_NUM = 1;
const bool STOP_DEBUG_WINDOW = false;
const bool SHORT_DEBUGLOG = false;
const bool AD_TEST = true;
const bool SHOW_PICTURE_DATE = true;
const bool SHOW_PICTURE_NAME = true;
const bool DEBUG_SERVER = true;
const bool SEND_ANALYTICS = false;

}  // namespace Define
