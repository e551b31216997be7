/*
 * Times a shown PictureGroup while it takes in groups of 100 paths and is then resized 50 times.
 * The widget is initialised, sized and shown, and its events are flushed, before the clock starts;
 * a second flush inside the timed part makes the work that was put off count too.
 */
#include "Bench.h"

#include <vorel/Pictures/PictureGroup.h>

#include <QStringList>

namespace {

constexpr int kGroups = 100;
constexpr int kPicturesPerGroup = 100;

QStringList groupPaths(int iGroup)
{
    QStringList paths;
    for (int i = 0; i < kPicturesPerGroup; ++i)
        paths << QString("/captures/camera-%1/%2.jpg").arg(iGroup).arg(i);
    return paths;
}

const bench::Linear addGroups("Pictures/add groups of 100 captures to a shown gallery, then resize it", kGroups,
                              [](bench::Run &run, int iCount) {
                                  vorel::PictureGroup group(nullptr);
                                  group.Init(30, 160, 90, 8);
                                  group.resize(1920, 1080);
                                  group.show();
                                  bench::flushEvents();
                                  // The path lists are built ahead, so that formatting strings is
                                  // not timed.
                                  QList<QStringList> groups;
                                  for (int i = 0; i < iCount; ++i)
                                      groups << groupPaths(i);
                                  uint uLast = 0;
                                  run.time([&] {
                                      for (int i = 0; i < iCount; ++i)
                                          uLast = group.AddPicGroup(QString("Camera %1").arg(i), groups[i]);
                                      // Widths run from 1920 down to 1848 in steps of 8, five
                                      // times over.
                                      for (int i = 0; i < 50; ++i)
                                          group.resize(1920 - 8 * (i % 10), 1080);
                                      bench::flushEvents();
                                  });
                                  // The id of the last group must equal the number of groups,
                                  // which holds when ids count up from 1.
                                  run.check(uLast == uint(iCount) && group.ShowCurGroup(uLast),
                                            "the groups were not added");
                              });

} // namespace
