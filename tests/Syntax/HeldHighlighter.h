#pragma once
// A document as the highlighter sees it (storage, line index, highlighter), with a worker the
// test holds: scans wait until the test runs them, and their results reach the main thread
// when it does.
#include "Syntax/Languages.h"
#include "Syntax/LineIndex.h"
#include "Syntax/SyntaxHighlighter.h"
#include "Text/TextStorage.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

inline void flushMainQueue()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct HeldWorker {
    std::deque<std::function<void()>> jobs;
    int submitted = 0;

    SyntaxHighlighter::Worker worker()
    {
        return [this](std::function<void()> job) {
            jobs.push_back(std::move(job));
            ++submitted;
        };
    }
    // Runs the oldest job and delivers its result to the main thread.
    void finishOne()
    {
        ASSERT_FALSE(jobs.empty());
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        job();
        flushMainQueue();
    }
    // Runs every job, those the running ones submit included.
    void drain()
    {
        while (!jobs.empty())
            finishOne();
    }
};

struct HeldDoc {
    TextStorage storage;
    LineIndex lines;
    HeldWorker held;
    std::unique_ptr<SyntaxHighlighter> highlighter;

    explicit HeldDoc(const QString &text, const Language &language = Languages::javascript())
        : storage(text)
    {
        lines.rebuild(storage.content());
        highlighter = std::make_unique<SyntaxHighlighter>(&storage, lines, language, held.worker());
    }
    void replace(qint64 location, qint64 length, const QString &text)
    {
        storage.replace(TextRange(location, length), text);
        lines.update(TextRange(location, text.size()), text.size() - length, storage.content());
        highlighter->invalidate(TextRange(location, text.size()), text.size() - length);
    }
    // Scans and applies, as a document does after loading.
    void load()
    {
        highlighter->invalidate();
        held.finishOne();
    }
};
