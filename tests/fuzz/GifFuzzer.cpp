// Feeds any bytes to the GIF player, and plays whatever it makes of them.
#include "common/gif/Error.h"
#include "common/gif/Player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qb::gif::Player player;
    try {
        player.LoadFromStream({data, size});
    } catch (const qb::gif::Error&) {
        // The frames before the damage must play without another one.
    }
    for (int tick = 0; tick <= player.FrameCount(); ++tick)
        player.TimerTick(true);
    return 0;
}
