// Filling and clearing the content tree is linear in its nodes, whether they show the program's own lists, as
// the viewer's do, or each holds its own text.
#include "bench/Bench.h"
#include "platform/windows/SystemIcons.h"
#include "tests/support/Desktop.h"
#include "viewer/framework/ZovCtrls/ZovCtrls.h"

namespace qb::bench {
namespace {

/// Pages as a book's lists hold them.
struct Pages : viewer::TTreeTexts {
    explicit Pages(int count)
    {
        for (int i = 0; i < count; ++i) {
            Names.push_back("page" + std::to_string(i) + ".html");
            Titles.push_back("Chapter " + std::to_string(i) + " of a long book");
        }
    }

    std::string_view NodeText(std::size_t index) const override { return Titles[index]; }
    std::string_view NodeData(std::size_t index) const override { return Names[index]; }
    int NodeImage(std::size_t index) const override { return ShellIconIndex(Names[index]); }

    std::vector<std::string> Names;
    std::vector<std::string> Titles;
};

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

    // Selecting the last node and the messages in between let the tree lay itself out and paint, which costs
    // the same for any number of nodes: so a linear fill gives a little less than the ratio of the counts.
    const auto showAndClear = [&](int count) {
        tree.GetNode(count - 1).Select();
        application.ProcessMessages();
        tree.Clear();
        application.ProcessMessages();
    };
    const Pages many(50'000);
    const Pages few(5'000);
    const auto fillFromLists = [&](const Pages& pages) {
        return [&] {
            tree.AddNodes(pages, pages.Names.size(), OpenFolderIconIndex);
            showAndClear(static_cast<int>(pages.Names.size()));
        };
    };
    const auto fillNodeByNode = [&](const Pages& pages) {
        return [&] {
            for (std::size_t i = 0; i < pages.Names.size(); ++i)
                tree.AddNode(pages.Titles[i], ShellIconIndex(pages.Names[i]))
                    .SetSelectedIndex(OpenFolderIconIndex);
            showAndClear(static_cast<int>(pages.Names.size()));
        };
    };
    ReportRatio("Filling and clearing a tree from lists, time: 50,000 nodes / 5,000 nodes",
                TimeRatio(fillFromLists(many), fillFromLists(few), 9), 15);
    ReportRatio("Filling and clearing a tree node by node, time: 50,000 nodes / 5,000 nodes",
                TimeRatio(fillNodeByNode(many), fillNodeByNode(few), 9), 15);
});

} // namespace
} // namespace qb::bench
