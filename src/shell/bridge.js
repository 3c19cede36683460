// Injected before any page script. Gives the page window.__OSTREV_SHELL__,
// only on the program's own origin. The host fills in the two markers.
(function () {
  'use strict';
  var OWN_ORIGINS = /*OSTREV_ORIGINS*/[];
  var STORED_DOCUMENT_URL = /*OSTREV_STORED_DOCUMENT_URL*/'';
  // Each read gets its own address, so no cache ever answers it.
  function storedDocumentUrl(query) {
    var fresh = Date.now().toString(36) + Math.random().toString(36).slice(2);
    return STORED_DOCUMENT_URL + '?' + (query ? query + '&' : '') + fresh;
  }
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

  // Whatever the page passes, a request settles with a plain string naming
  // what is wrong: nothing it is given may throw out of the shell's calls.
  var LONE_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;

  function messageOf(error) {
    try {
      var hasMessage = error !== null && typeof error === 'object' && 'message' in error;
      return String(hasMessage ? error.message : error);
    } catch {
      return 'a failure that cannot be described';
    }
  }

  function kindOf(value) {
    if (value === null) return 'null';
    if (Array.isArray(value)) return 'an array';
    return 'a ' + typeof value;
  }

  // The text's lone surrogate, described, or null when the text is well formed.
  function loneSurrogate(text) {
    var found = LONE_SURROGATE.exec(text);
    if (!found) return null;
    var unit = text.charCodeAt(found.index).toString(16).toUpperCase();
    return (
      'a lone UTF-16 surrogate (U+' + unit + ' at position ' + found.index + '), ' +
      'which is not valid text'
    );
  }

  function BadText(cause) {
    this.cause = cause;
  }

  // JSON.stringify would write a lone surrogate as an escape that the host's
  // JSON reader refuses; find it here, where the argument can still be named.
  function checkText(key, value) {
    var bad = loneSurrogate(key) || (typeof value === 'string' ? loneSurrogate(value) : null);
    if (bad) throw new BadText('its text holds ' + bad);
    return value;
  }

  function whyNotJson(error) {
    if (error instanceof BadText) return error.cause;
    var message = messageOf(error);
    if (/call stack/i.test(message)) return 'it is nested too deeply to be sent as JSON';
    if (/BigInt/.test(message)) return 'it holds a BigInt, which JSON cannot carry';
    if (/circular/i.test(message)) {
      return 'it refers to itself (a cyclic structure), which JSON cannot carry';
    }
    return 'it cannot be sent as JSON (' + message + ')';
  }

  // The argument object as JSON text, one named argument at a time: { text }
  // or { error }. Keys whose value JSON leaves out are left out, as JSON does.
  function encodeArguments(args) {
    if (args === undefined) return { text: '{}' };
    if (args === null || typeof args !== 'object' || Array.isArray(args)) {
      var got = kindOf(args);
      return { error: 'invalid arguments: expected an object of named arguments, got ' + got };
    }
    var keys;
    try {
      keys = Object.keys(args);
    } catch (error) {
      return { error: 'invalid arguments: their names cannot be read (' + messageOf(error) + ')' };
    }
    var parts = [];
    for (var i = 0; i < keys.length; i++) {
      var key = keys[i];
      var badName = loneSurrogate(key);
      if (badName) {
        return { error: 'invalid argument name ' + JSON.stringify(key) + ': it holds ' + badName };
      }
      var prefix = 'invalid argument `' + key + '`: ';
      var value;
      try {
        value = args[key];
      } catch (error) {
        return { error: prefix + 'reading it failed (' + messageOf(error) + ')' };
      }
      var text;
      try {
        text = JSON.stringify(value, checkText);
      } catch (error) {
        return { error: prefix + whyNotJson(error) };
      }
      if (text !== undefined) parts.push(JSON.stringify(key) + ':' + text);
    }
    return { text: '{' + parts.join(',') + '}' };
  }

  // A request or service name as text, or throws a plain string.
  function nameText(what, value) {
    var text;
    try {
      text = String(value);
    } catch (error) {
      throw 'invalid ' + what + ': it cannot be read as text (' + messageOf(error) + ')';
    }
    var bad = loneSurrogate(text);
    if (bad) throw 'invalid ' + what + ' ' + JSON.stringify(text) + ': it holds ' + bad;
    return text;
  }

  function send(kind, name, args) {
    return new Promise(function (resolve, reject) {
      var encoded = encodeArguments(args);
      if (encoded.error) {
        reject(encoded.error);
        return;
      }
      counter += 1;
      var id = docToken + ':' + counter;
      var message = [id, kind, name, encoded.text];
      pending.set(id, { resolve: resolve, reject: reject });
      try {
        if (bridge) bridge.request.apply(bridge, message);
        else queued.push(message);
      } catch (error) {
        pending.delete(id);
        reject('the request could not be sent to the host (' + messageOf(error) + ')');
      }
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

  // `places`, when given, bounds the places read: {from, to}, both included,
  // either left out for an open bound.
  function placeQuery(places) {
    if (places === undefined || places === null) return '';
    var query = '';
    ['from', 'to'].forEach(function (bound) {
      var value = places[bound];
      if (value === undefined) return;
      if (typeof value !== 'number' || !Number.isSafeInteger(value)) {
        throw 'invalid place bound "' + bound + '": a whole number is needed';
      }
      query += '&' + bound + '-place=' + String(value);
    });
    return query;
  }

  function readParts(prefix, type, places) {
    return new Promise(function (resolve, reject) {
      var xhr = new XMLHttpRequest();
      xhr.open('GET', storedDocumentUrl('only=' + String(prefix) + placeQuery(places)));
      xhr.responseType = type;
      xhr.onload = function () {
        if (xhr.status !== 200) reject('the stored document could not be read (' + xhr.status + ')');
        else resolve(xhr.response);
      };
      xhr.onerror = function () {
        reject('the stored document could not be read');
      };
      xhr.send();
    });
  }

  var shell = {
    invoke: function (command, args) {
      try {
        return send('invoke', nameText('request name', command), args);
      } catch (reason) {
        return Promise.reject(typeof reason === 'string' ? reason : messageOf(reason));
      }
    },
    listen: function (event, handler) {
      var name;
      try {
        name = nameText('event name', event);
      } catch (reason) {
        return Promise.reject(typeof reason === 'string' ? reason : messageOf(reason));
      }
      if (typeof handler !== 'function') {
        var got = kindOf(handler);
        return Promise.reject(
          'invalid handler for event ' + JSON.stringify(name) + ': expected a function, got ' + got,
        );
      }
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
      try {
        return send('createFolder', '', { path: nameText('folder path', path) });
      } catch (reason) {
        return Promise.reject(typeof reason === 'string' ? reason : messageOf(reason));
      }
    },
    // The stored document, read synchronously: the page's store takes it
    // before anything is shown. With `holdBack` (a name prefix) the parts so
    // named are only listed, to be fetched with readStoreParts after the first
    // paint. Throws a plain string when it cannot be read.
    readStore: function (holdBack) {
      var xhr = new XMLHttpRequest();
      try {
        xhr.open('GET', storedDocumentUrl(holdBack ? 'hold-back=' + String(holdBack) : ''), false);
        xhr.send();
      } catch (error) {
        throw 'the stored document could not be read: ' + String(error);
      }
      if (xhr.status !== 200) throw 'the stored document could not be read (' + xhr.status + ')';
      return JSON.parse(xhr.responseText);
    },
    // The parts whose names start with `prefix`, read without blocking the
    // page; `places` ({from, to}) keeps those placed from `from` to `to`.
    readStoreParts: function (prefix, places) {
      return readParts(prefix, 'text', places).then(function (text) {
        try {
          return JSON.parse(text);
        } catch (error) {
          throw 'the stored document could not be read: ' + String(error);
        }
      });
    },
    // The same read as the answer's UTF-8 bytes (an ArrayBuffer): a large
    // answer is then decoded and parsed a few parts at a time, instead of in
    // one long task and as one text in the page's heap.
    readStorePartsBytes: function (prefix, places) {
      return readParts(prefix, 'arraybuffer', places);
    },
  };
  Object.defineProperty(window, '__OSTREV_SHELL__', {
    value: Object.freeze(shell),
    enumerable: false,
    configurable: false,
    writable: false,
  });
})();
