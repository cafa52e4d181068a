#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryFile>

namespace mirvane::test {

// Makes the next QApplication run on one offscreen screen of 1920 x 1080
// pixels (the offscreen platform's default is 800 x 600). Keep it alive
// until the application is built: the platform reads the file then.
class OffscreenScreen {
public:
    OffscreenScreen() : file_(QDir::tempPath() + "/screens-XXXXXX.json")
    {
        if (!file_.open()) qFatal("cannot write the screen description");
        file_.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false,
        "screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1920, "height": 1080,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file_.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file_.fileName()).toLocal8Bit());
    }

private:
    QTemporaryFile file_;
};

} // namespace mirvane::test
