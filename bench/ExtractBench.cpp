// Extracting every file of a large book, with the progress window naming each one, against only writing them.
#include "bench/Bench.h"
#include "common/app/Decoder.h"
#include "common/text/Format.h"
#include "platform/system/Folder.h"
#include "platform/windows/qt/QtApplication.h"
#include "tests/support/Books.h"
#include "tests/support/Desktop.h"
#include "tests/support/Files.h"
#include "viewer/Decoder.h"
#include "viewer/Globals.h"
#include "viewer/framework/ZovCtrls/ZovCtrls.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace qb::bench {
namespace {

constexpr int Files = 10'000;

/// Small files in a few folders, where the cost of each file shows most.
std::vector<test::Page> ManyFiles()
{
    std::vector<test::Page> files;
    files.reserve(Files);
    for (int file = 0; file < Files; ++file)
        files.push_back({.Name = "part" + std::to_string(file % 40) + "/file" + std::to_string(file) + ".css",
                         .Content = "p { margin: " + std::to_string(file) + "px }"});
    return files;
}

const Benchmark Extracting("extract", [](const std::string& /*site*/) {
    const test::TempFolder folder;
    const test::Desktop desktop;
    const QtApplication application;

    maker::TDecoder decoder;
    decoder.FileName = test::WritePackage(folder / "many.qbk", ManyFiles());
    if (!decoder.Open())
        throw std::runtime_error("Cannot read " + decoder.FileName);

    // Each round writes into a new folder, as a reader would.
    int round = 0;
    const auto next = [&] { return folder / ("out" + std::to_string(++round)); };
    const auto extract = [&] {
        if (decoder.ExtractAll(next()) != Files)
            throw std::runtime_error("Not every file was extracted");
    };
    const auto write = [&] {
        const std::string target = next();
        CreateFolders(target);
        for (int index = 0; index < decoder.Items().Count(); ++index)
            WriteFileBelow(target, decoder.Items().GetItem(index)->Name, *decoder.GetPage(index));
    };
    ReportRatio("extracting 10,000 files, time: with the progress window / writing them alone",
                TimeRatio(extract, write, 5), 1.3);
});

const Benchmark Exporting("export", [](const std::string& /*site*/) {
    const test::TempFolder folder;
    const test::Desktop desktop;
    const WindowSystem windowSystem;
    viewer::TAppilcation application;
    auto& book = application.CreateForm<viewer::TForm>();
    book.SetCaption("Book");
    book.Show();

    viewer::ProgramFile = test::WritePackage(folder / "many.qbk", ManyFiles());
    viewer::ViewStrings = SplitViewStrings(JoinViewStrings(maker::ViewStrings));
    viewer::TDecoder decoder;
    decoder.Open();

    // Both end with the same message, which the user answers.
    std::vector<QString> messages;
    QTimer user;
    user.callOnTimeout([&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messages.push_back(box->text());
            box->accept();
        }
    });
    user.start(5);
    int round = 0;
    const auto next = [&] { return folder / ("out" + std::to_string(++round)); };
    const auto write = [&] {
        const std::string target = next();
        CreateFolders(target);
        for (int index = 0; index < decoder.Items().Count(); ++index)
            WriteFileBelow(target, decoder.Items().GetItem(index)->Name, *decoder.GetPage(index));
        viewer::ShowAppMessage(Format(viewer::ViewStrings[vsFilesExtracted], Files), BoxIcon::Information);
    };
    ReportRatio("the viewer's export of 10,000 files, time: with its window / writing them alone",
                TimeRatio([&] { decoder.ExtractAll(next()); }, write, 5), 1.3);
    if (messages.size() != 10 || messages.front() != messages.back())
        throw std::runtime_error("The export did not say what it did");
});

} // namespace
} // namespace qb::bench
