// Injected before any page script. Gives the page window.__OSTREV_SHELL__,
// only on the program's own origin. The host fills in the two markers.
(function () {
  'use strict';
  var OWN_ORIGINS = /*OSTREV_ORIGINS*/[];
  var STORED_DOCUMENT_URL = /*OSTREV_STORED_DOCUMENT_URL*/'';
  if (OWN_ORIGINS.indexOf(window.location.origin) < 0 || window.__OSTREV_SHELL__) return;

  /*QWEBCHANNEL_JS*/

  // Each request carries an id unique to this document, so every answer
  // finds its own request, also across a reload.
  var docToken = Math.random().toString(36).slice(2) + Date.now().toString(36);
  var counter = 0;
  var pending = new Map();
  var listeners = new Map();
  var bridge = null;
  var queued = [];

  function send(kind, name, args) {
    return new Promise(function (resolve, reject) {
      counter += 1;
      var id = docToken + ':' + counter;
      pending.set(id, { resolve: resolve, reject: reject });
      var message = [id, kind, name, JSON.stringify(args === undefined ? {} : args)];
      if (bridge) bridge.request.apply(bridge, message);
      else queued.push(message);
    });
  }

  function answer(id, ok, body) {
    var request = pending.get(id);
    if (!request) return;
    pending.delete(id);
    if (!ok) {
      request.reject(String(body));
      return;
    }
    var value;
    try {
      value = JSON.parse(body);
    } catch {
      request.reject('invalid reply from the host');
      return;
    }
    request.resolve(value);
  }

  function deliver(name, payloadText) {
    var handlers = listeners.get(name);
    if (!handlers) return;
    var payload = JSON.parse(payloadText);
    Array.from(handlers).forEach(function (handler) {
      try {
        handler(payload);
      } catch (error) {
        // One failing handler must not keep the event from the others.
        setTimeout(function () {
          throw error;
        });
      }
    });
  }

  new QWebChannel(window.qt.webChannelTransport, function (channel) {
    bridge = channel.objects.ostrevBridge;
    bridge.replied.connect(answer);
    bridge.hostEvent.connect(deliver);
    queued.forEach(function (message) {
      bridge.request.apply(bridge, message);
    });
    queued = [];
  });

  var shell = {
    invoke: function (command, args) {
      return send('invoke', String(command), args === undefined ? {} : args);
    },
    listen: function (event, handler) {
      var name = String(event);
      if (!listeners.has(name)) listeners.set(name, new Set());
      // A wrapper per subscription, so the same handler may listen twice.
      var entry = function (payload) {
        handler(payload);
      };
      listeners.get(name).add(entry);
      return Promise.resolve(function () {
        var set = listeners.get(name);
        if (set) set.delete(entry);
      });
    },
    pickFolder: function () {
      return send('pickFolder', '', {});
    },
    documentsFolder: function () {
      return send('documentsFolder', '', {});
    },
    createFolder: function (path) {
      return send('createFolder', '', { path: String(path) });
    },
    // The stored document, read synchronously: the page's store takes it
    // before anything is shown. Throws a plain string when it cannot be read.
    readStore: function () {
      var xhr = new XMLHttpRequest();
      try {
        xhr.open('GET', STORED_DOCUMENT_URL + '?' + Date.now().toString(36), false);
        xhr.send();
      } catch (error) {
        throw 'the stored document could not be read: ' + String(error);
      }
      if (xhr.status !== 200) throw 'the stored document could not be read (' + xhr.status + ')';
      return JSON.parse(xhr.responseText);
    },
  };
  Object.defineProperty(window, '__OSTREV_SHELL__', {
    value: Object.freeze(shell),
    enumerable: false,
    configurable: false,
    writable: false,
  });
})();
