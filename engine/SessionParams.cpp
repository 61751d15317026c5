/*
 * Concatenates fixed settings with the caller's speed and voice name, in one fixed key order.
 */
#include "engine/SessionParams.h"

namespace velarn {

Text BuildSessionParams(std::string_view speed, std::string_view vcn) {
  Text params = "aue=raw,auf=audio/L16;rate=16000,bgs=0,ent=intp65,pitch=70,speed=";
  params += speed;
  params += ",tte=GB2312,vcn=";
  params += vcn;
  params += ",volume=50";
  return params;
}

}  // namespace velarn
