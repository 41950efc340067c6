// What the engine makes of the pages that it is served.
#include "tests/support/RangeRequests.h"
#include "tests/web/BrowserFixture.h"

namespace qb::test {
namespace {

using Pages = BrowserFixture;

TEST_F(Pages, RenderWithTheirStyleScriptPictureAndFrame)
{
    Site.Files = {
        {"docs/index.htm", "<link rel=stylesheet href=../css/a.css><script src=js\\a.js></script>"
                           "<img src=/img/a.svg><iframe src=sub/frame.htm></iframe>"},
        {"css/a.css", "body { background: #00f }"},
        {"docs/js/a.js", "var greeting = 'grüß'"},
        {"img/a.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='37' height='5'/>"},
        {"docs/sub/frame.htm", "inner"},
    };
    Open("zov://qbk/docs/index.htm");

    EXPECT_EQ(Value("[greeting, document.images[0].naturalWidth, frames[0].document.body.innerText].join()"),
              "grüß,37,inner");
    EXPECT_TRUE(WaitUntil([&] { return Frame.grab().toImage().pixelColor(600, 380) == Qt::blue; }));
}

TEST_F(Pages, OpenByAnyNameFromTheHostAndFromALink)
{
    const std::pair<std::string, std::string> namesAndLinks[] = {
        {"a b.htm", "a b.htm?x=1#frag"}, {"50%.htm", "50%.htm"},           {"100% sure.htm", "100% sure.htm"},
        {"c#1.htm", "c%231.htm"},        {"ünï/中文.htm", "ünï/中文.htm"}, {"x%41.htm", "x%2541.htm"},
    };
    for (const auto& [name, link] : namesAndLinks) {
        Site.Files[name] = "This is " + name;
        Open(AddressOfEntry(name));
        EXPECT_EQ(Text(), "This is " + name);

        Show("<a id=link href='" + link + "'>link</a>");
        Value("link.click()");
        ASSERT_TRUE(WaitUntil([&] { return Web->LocationURL() != "zov://qbk/page.htm" && !Web->Busy(); }));
        EXPECT_EQ(Text(), "This is " + name);
    }
}

TEST_F(Pages, AreHtmlByExtensionWithoutANameAndAsAnApology)
{
    for (const std::string name : {"a.htm", "a.HTML", "a.shtml", "a.asp", "a.aspx", "a.php", ""}) {
        Site.Files[name.empty() ? "0home.htm" : name] = "plain <b>bold</b>";
        Open(AddressOfEntry(name));
        EXPECT_EQ(Text(), "plain bold") << name;
    }
    for (const std::string name : {"missing.htm", "missing.jpg", "missing.zip"}) {
        Open(AddressOfEntry(name));
        EXPECT_THAT(Text(), testing::StartsWith("I am sorry!")) << name;
    }
}

TEST_F(Pages, ShowTheRightLettersInEveryCharacterSet)
{
    for (const std::string page : {
             "中文",
             "<meta charset=utf-8>中文",
             "<meta charset=gb2312>\xD6\xD0\xCE\xC4",
             "<meta http-equiv=Content-Type content='text/html; charset=big5'>\xA4\xA4\xA4\xE5",
         }) {
        Show(page);
        EXPECT_EQ(Text(), "中文") << page;
    }
}

TEST_F(Pages, AreMeasuredAndScrolledInStandardsAndQuirksMode)
{
    for (const std::string doctype : {"<!doctype html>", ""}) {
        std::array<int, 3> atCompletion{};
        Web->OnDocumentComplete = [&](WebFrame, const std::string&) {
            const auto document = Web->Document();
            atCompletion = {document->ScrollTop(), document->ScrollHeight(), document->ClientHeight()};
            document->SetScrollTop(480);
            EXPECT_EQ(document->ScrollTop(), 480);
        };
        Show(doctype + "<body style='margin: 0'><div id=tall style='height: 3000px'></div>");
        EXPECT_THAT(atCompletion, testing::ElementsAre(0, 3000, 400));
        EXPECT_EQ(Value("scrollY"), "480");

        const auto document = Web->Document();
        Value("tall.style.height = '5000px'");
        EXPECT_TRUE(WaitUntil([&] { return document->ScrollHeight() == 5000; }));
        Value("scrollTo(0, 4000)");
        EXPECT_TRUE(WaitUntil([&] { return document->ScrollTop() == 4000; }));
    }
}

TEST_F(Pages, ADocumentThatIsKeptLeavesTheNextPageAlone)
{
    const std::string tall = "<div style='height: 3000px'></div>";
    Show(tall);
    const auto kept = Web->Document();
    Show(tall);
    kept->SetScrollTop(100);
    EXPECT_EQ(Value("scrollY"), "0");

    const auto last = Web->Document();
    delete Web;
    last->SetScrollTop(100);
    last->Exec(DocumentCommand::Find);
    EXPECT_EQ(last->ScrollHeight(), 0);
}

TEST_F(Pages, ReadTheirOwnFilesButNoLocalOne)
{
    const TempFolder folder;
    const std::string secret = "file://" + WriteText(folder / "secret.js", "var secret = 1");
    Site.Files["own.txt"] = "own";
    Show("<script src='" + secret +
         "'></script><script>function read(address) { try {"
         "const request = new XMLHttpRequest; request.open('GET', address, false); request.send();"
         "return request.responseText } catch { return 'refused' } }</script>");

    EXPECT_EQ(Value("read('own.txt')"), "own");
    EXPECT_EQ(Value("read('" + secret + "')"), "refused");
    EXPECT_EQ(Value("typeof secret"), "undefined");
}

TEST_F(Pages, ReadALargeFileWholeAndInPartsAsOftenAsTheyAsk)
{
    std::string large(24 << 20, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 % 251);
    // Its length, and a hash of its bytes that their order changes.
    const auto digest = [](std::string_view bytes) {
        std::uint32_t hash = 0;
        for (const char byte : bytes)
            hash = hash * 31 + static_cast<std::uint8_t>(byte);
        return std::to_string(bytes.size()) + ':' + std::to_string(hash);
    };
    Site.Files["large.bin"] = large;
    Show("<script>function read(range) { return new Promise(done => {"
         "const request = new XMLHttpRequest; request.open('GET', 'large.bin');"
         "request.responseType = 'arraybuffer';"
         "if (range) request.setRequestHeader('Range', range);"
         "request.onload = () => { const bytes = new Uint8Array(request.response); let hash = 0;"
         "for (const byte of bytes) hash = (Math.imul(hash, 31) + byte) >>> 0;"
         "done(bytes.length + ':' + hash) };"
         "request.onerror = () => done('error'); request.send() }) }"
         "Promise.all([read(), read(), read('bytes=1000-1999')]).then(all => document.title = all.join())"
         "</script>");

    const std::string whole = digest(large);
    EXPECT_TRUE(WaitUntil([&] {
        return Title == whole + ',' + whole + ',' + digest(large.substr(1000, 1000));
    })) << Title;
}

TEST_F(Pages, GetTheRangesTheyAskForAsFromAWebServer)
{
    for (const Page& page : RangeRequestPages())
        Site.Files[page.Name] = page.Content;
    int soundRequests = 0;
    Site.OnRequest = [&](const std::string& name) { soundRequests += name == "sound.wav"; };
    Open(AddressOfEntry("ranges.htm"));
    EXPECT_TRUE(WaitUntil([&] { return Title == RangeAnswers(); })) << Title;
    // The player asked for the end apart.
    EXPECT_GE(soundRequests, 2);
}

TEST_F(Pages, TheHostShowsAFileByItsPath)
{
    const TempFolder folder;
    Show("welcome");
    Open(WriteText(folder / "a #1 100%?.htm", Html("First")));
    EXPECT_EQ(Title, "First");
    // One that cannot be shown changes nothing, and asks nothing.
    Open(WriteText(folder / "data.zip", "PK\x03\x04"));
    Open(WriteText(folder / "é.htm", Html("Second")));
    EXPECT_EQ(Title, "Second");
    EXPECT_EQ(Value("history.length"), "1");
}

TEST_F(Pages, AFileThatCannotBeShownIsOfferedForSaving)
{
    const TempFolder folder;
    Site.Files["data.zip"] = "PK\x03\x04 packed";
    Show("<a id=link href=data.zip>link</a>");
    ModalUser user;
    user.ThenChoose(folder / "saved.zip");
    ClickElement(Frame, "link");
    EXPECT_TRUE(WaitUntil([&] { return ReadText(folder / "saved.zip") == Site.Files["data.zip"]; }));
}

} // namespace
} // namespace qb::test
