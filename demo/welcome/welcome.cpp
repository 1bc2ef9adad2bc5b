#include "demo/welcome/welcome.h"

#include "demo/welcome/stages.h"
#include "tazu.h"

namespace welcome {
namespace {

int16_t g_colours[13] = {0x1F, 0x5E, 0x30, 0x4F, 0x30, 0x1E, 0x74, 0x71, 0x70, 0x75, 0x7E, 0x7B, 0x7C};

}  // namespace

int16_t& C(int n) { return g_colours[n - 1]; }

}  // namespace welcome

void WelcomeScreen() {
  welcome::TitleCard();
  welcome::Music();
  welcome::LibraryOffers();
}
