// Filling and clearing the content tree is linear in its nodes.
#include "bench/Bench.h"
#include "platform/windows/SystemIcons.h"
#include "tests/support/Desktop.h"
#include "viewer/framework/ZovCtrls/ZovCtrls.h"

namespace qb::bench {
namespace {

const Benchmark Tree("tree", [](const std::string& /*site*/) {
    const test::Desktop desktop;
    const WindowSystem windowSystem;
    viewer::TAppilcation application;
    auto& form = application.CreateForm<viewer::TForm>();
    form.SetCaption("Tree");
    auto& tree = form.InsertControl<viewer::TTreeView>();
    tree.SetAlign(viewer::TAlign::Client);
    form.Show();
    application.ProcessMessages();
    test::WaitForWindow("Tree");

    // The messages in between let the tree lay itself out and paint.
    const auto fillAndClear = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const std::string name = "page" + std::to_string(i) + ".html";
            tree.AddNode(name, ShellIconIndex(name)).SetSelectedIndex(OpenFolderIconIndex);
        }
        tree.GetNode(count - 1).Select();
        application.ProcessMessages();
        tree.Clear();
        application.ProcessMessages();
    };
    ReportRatio("Filling and clearing a tree, time: 50,000 nodes / 5,000 nodes",
                TimeRatio([&] { fillAndClear(50'000); }, [&] { fillAndClear(5'000); }, 9), 15);
});

} // namespace
} // namespace qb::bench
