#pragma once

#include <string>
#include <vector>

#include "app/framework/DataStore/BaseDataModel.h"
#include "app/framework/DataStore/SaveFile.h"
#include "app/framework/DataStore/SaveLibrary.h"
#include "app/framework/Singleton.h"
#include "platform/engine/Application.h"
#include "platform/nrbf/Error.h"
#include "platform/nrbf/FileBytes.h"
#include "platform/nrbf/Model.h"

// Base of the save stores: one model per file in the data folder, read when
// the store is created (after clearing temporaries that a killed save left),
// defaults when the file is missing, unreadable or too large, the whole model
// written after every change.
//
// T (the store) may hide the model hooks InitModel(U&) (defaults) and
// FitModel(U&) (sizes after a load), and ModelLoaded() to learn of a new model.
template <class T, SaveModel U>
class BaseDataManager : public Singleton<T> {
 public:
  U& DataModel() { return dataModel; }
  const U& DataModel() const { return dataModel; }
  bool IsGetDataDone() const { return isGetDataDone; }
  bool IsHaveData() const { return isHaveData; }

  std::string LinkData() const { return Engine::Application::PersistentDataPath() + "/" + linkData; }

  virtual void Save() {
    if (linkData.empty()) return;
    if (SaveFile::Write(LinkData(), Nrbf::Serialize(dataModel, SaveLibrary))) isHaveData = true;
    isGetDataDone = true;
  }

  virtual void ResetData() {
    OnInitData();
    Self().InitModel(dataModel);
    Self().ModelLoaded();
    Save();
  }

  void InitModel(U& model) { model.OnInit(); }
  void FitModel(U& model) {
    if constexpr (requires { model.Fit(); }) model.Fit();
  }
  void ModelLoaded() {}

 protected:
  void OnCreate() override {
    isHaveData = false;
    Singleton<T>::OnCreate();
    if (!this->IsRegisteredInstance()) return;
    OnInitData();
    Load();
  }

  // A fresh model and the file name.
  virtual void OnInitData() = 0;
  // Runs after defaults were created.
  virtual void OnCreateData() {}

  void Load() {
    OnInitData();
    const std::string path = LinkData();
    SaveFile::RemoveStaleTemporaries(path);
    const Nrbf::FileBytes file = Nrbf::ReadFileBytes(path);
    switch (file.status) {
      case Nrbf::FileBytes::Status::Missing:
        break;
      case Nrbf::FileBytes::Status::Refused:
        SaveFile::KeepAside(path, file.problem);
        break;
      case Nrbf::FileBytes::Status::Read:
        try {
          U loaded = Nrbf::Deserialize<U>(file.bytes);
          Self().FitModel(loaded);
          dataModel = std::move(loaded);
          isHaveData = true;
          isGetDataDone = true;
          Self().ModelLoaded();
          return;
        } catch (const Nrbf::Error& e) {
          SaveFile::KeepAside(path, e.what());
        }
        break;
    }
    isGetDataDone = true;
    Self().InitModel(dataModel);
    Self().ModelLoaded();
    OnCreateData();
    Save();
  }

  U dataModel;
  bool isHaveData = false;
  bool isGetDataDone = false;
  std::string linkData;

 private:
  T& Self() { return static_cast<T&>(*this); }
};
