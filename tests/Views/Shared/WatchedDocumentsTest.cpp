// The watches a view keeps per document: made once when a document joins the set, kept while it
// stays (however often the set is handed over again), dropped when it leaves.
#include <gtest/gtest.h>

#include <map>

#include "Editor/EditorDocument.h"
#include "Syntax/Languages.h"
#include "Views/Shared/WatchedDocuments.h"

namespace {

std::shared_ptr<EditorDocument> makeDocument()
{
    return std::make_shared<EditorDocument>(QString(), DocOrigin::untitled(), Languages::plain(), std::nullopt,
                                            std::nullopt, [](std::function<void()>) {});
}

TEST(WatchedDocuments, EachDocumentIsWatchedOnceWhileItStays)
{
    std::vector<std::shared_ptr<EditorDocument>> docs;
    for (int i = 0; i < 4; ++i)
        docs.push_back(makeDocument());
    std::map<QUuid, int> watchesMade, changesSeen;
    QObject receiver;
    WatchedDocuments watched([&](EditorDocument &doc) {
        ++watchesMade[doc.id()];
        return QList<QMetaObject::Connection>{
            QObject::connect(&doc, &EditorDocument::dirtyChanged, &receiver, [&, id = doc.id()] { ++changesSeen[id]; })};
    });
    auto pointers = [&](std::initializer_list<int> which) {
        std::vector<EditorDocument *> set;
        for (const int i : which)
            set.push_back(i < 0 ? nullptr : docs[size_t(i)].get());
        return set;
    };
    auto ids = [&](std::initializer_list<int> which) {
        QList<QUuid> list;
        for (const int i : which)
            list << docs[size_t(i)]->id();
        return list;
    };
    const struct {
        const char *name;
        std::vector<EditorDocument *> set;
        QList<QUuid> joined;
        std::vector<bool> watching; // per document, after
    } steps[] = {
        {"the first", pointers({0}), ids({0}), {true, false, false, false}},
        {"one added", pointers({0, 1}), ids({1}), {true, true, false, false}},
        {"handed over again", pointers({1, 0}), {}, {true, true, false, false}},
        {"one listed twice, none for a missing document", pointers({2, 2, -1, 0, 1}), ids({2}), {true, true, true, false}},
        {"one gone, one added", pointers({0, 2, 3}), ids({3}), {true, false, true, true}},
        {"one back", pointers({0, 1, 2, 3}), ids({1}), {true, true, true, true}},
        {"none", pointers({}), {}, {false, false, false, false}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(watched.set(step.set), step.joined);
        qsizetype count = 0;
        for (size_t i = 0; i < docs.size(); ++i) {
            EXPECT_EQ(watched.watches(docs[i]->id()), step.watching[i]) << i;
            count += step.watching[i];
            // A change reaches the view only from a document it watches.
            changesSeen.clear();
            docs[i]->setDirty(!docs[i]->isDirty());
            EXPECT_EQ(changesSeen[docs[i]->id()], step.watching[i] ? 1 : 0) << i;
        }
        EXPECT_EQ(watched.size(), count);
    }
    EXPECT_EQ(watchesMade[docs[0]->id()], 1) << "watched once while it stayed";
    EXPECT_EQ(watchesMade[docs[1]->id()], 2) << "again when it came back";

    watched.set(pointers({0, 1}));
    watched.clear();
    changesSeen.clear();
    docs[0]->setDirty(!docs[0]->isDirty());
    EXPECT_TRUE(changesSeen.empty());
}

}
