/*
 * Runs RelectureMemoire in its panel mode, through the image constructor, on the worker thread and
 * keeps the result code for Resultat.
 */
#include "Pl_threadlecturepmv.h"

ThreadLecturePmv::ThreadLecturePmv(const QStringList& ports, TMemory64* image,
                                   ITransferObserver& observateur, QObject* parent)
    : QThread(parent), ports_(ports), image_(image), obs_(observateur)
{
}

void ThreadLecturePmv::run()
{
    RelectureMemoire travail(ports_, image_, obs_);
    resultat_ = travail.Execute();
}
