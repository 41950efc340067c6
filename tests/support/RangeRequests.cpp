#include "tests/support/RangeRequests.h"

#include "platform/system/ByteWriter.h"
#include "platform/system/Text.h"

namespace qb::test {
namespace {

constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz";

// The engine cuts a single range out by itself; no 416 can be given, so a request for none gets an error.
const std::pair<std::string_view, std::string_view> Ranges[] = {
    {"", "200 - abcdefghijklmnopqrstuvwxyz"},
    {"bytes=0-", "206 bytes 0-25/26 abcdefghijklmnopqrstuvwxyz"},
    {"bytes=3-5", "206 bytes 3-5/26 def"},
    {"bytes=20-99", "206 bytes 20-25/26 uvwxyz"},
    {"bytes=25-", "206 bytes 25-25/26 z"},
    {"bytes=-3", "206 bytes 23-25/26 xyz"},
    {"bytes=-100", "206 bytes 0-25/26 abcdefghijklmnopqrstuvwxyz"},
    {"bytes=0-1,3-4", "200 - abcdefghijklmnopqrstuvwxyz"},
    {"bytes=5-3", "200 - abcdefghijklmnopqrstuvwxyz"},
    {"bytes=26-", "error"},
    {"bytes=100000-", "error"},
    {"bytes=40-50", "error"},
    {"bytes=26-,30-", "error"},
    {"bytes=-0", "error"},
    {"bytes = 26 - ", "error"},
    {"bytes=+26-", "error"},
    {"BYTES=26-,", "error"},
};

constexpr int SoundSeconds = 600;

/// A square wave at 8,000 samples a second, as a WAVE file: large enough that a player asks for its end
/// apart.
std::string Sound()
{
    constexpr std::uint32_t Rate = 8000;
    constexpr std::uint32_t DataSize = SoundSeconds * Rate * 2;
    Bytes wave;
    ByteWriter out(wave);
    out.Text("RIFF");
    out.U32(36 + DataSize);
    out.Text("WAVEfmt ");
    out.U32(16);
    out.U16(1); // PCM
    out.U16(1); // mono
    out.U32(Rate);
    out.U32(Rate * 2);
    out.U16(2);
    out.U16(16);
    out.Text("data");
    out.U32(DataSize);
    for (std::uint32_t sample = 0; sample < DataSize / 2; ++sample)
        out.U16(sample % 40 < 20 ? 3000 : 0x10000 - 3000);
    return std::string(AsText(wave));
}

} // namespace

std::vector<Page> RangeRequestPages()
{
    std::string ranges;
    for (const auto& [range, answer] : Ranges)
        ranges += "'" + std::string(range) + "',";
    const std::string script =
        "function read(range) { return new Promise(done => {"
        "  const request = new XMLHttpRequest; request.open('GET', 'letters.txt');"
        "  if (range) request.setRequestHeader('Range', range);"
        "  request.onload = () => done([request.status, request.getResponseHeader('Content-Range') || '-',"
        "                               request.responseText].join(' '));"
        "  request.onerror = () => done('error'); request.send() }) }"
        "function play() { return new Promise(done => {"
        "  sound.onseeked = () => done(`${sound.duration} s from ${sound.currentTime}`);"
        "  sound.onerror = () => done('error');"
        "  const seek = () => sound.currentTime = sound.duration - 1;"
        "  if (sound.readyState) seek(); else sound.onloadedmetadata = seek }) }"
        "(async () => { const answers = [];"
        "  for (const range of [" +
        ranges +
        "]) answers.push(await read(range));"
        "  answers.push(await play()); document.title = answers.join(' | ') })()";
    return {
        {"ranges.htm", Html("asking", "<audio id=sound src=sound.wav preload=metadata></audio><script>" +
                                          script + "</script>")},
        {"letters.txt", std::string(Letters)},
        {"sound.wav", Sound()},
    };
}

std::string RangeAnswers()
{
    std::string answers;
    for (const auto& [range, answer] : Ranges)
        answers += std::string(answer) + " | ";
    return answers + std::to_string(SoundSeconds) + " s from " + std::to_string(SoundSeconds - 1);
}

} // namespace qb::test
